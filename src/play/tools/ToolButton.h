#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"
#include "player/ConstData.h"

namespace Palwick {

/// The round button of the hint or the brush. Its badge follows what the player holds, and tools that are gained fly
/// into it across the `GameTools`, which own it.
class ToolButton : public Widget {
public:
    ToolButton(ConstData::eCurrencyId tool, View face) : m_tool(tool), m_face(std::move(face)) {}

    /// With {tool}, or {tool, change, animate}. It ignores the other tool.
    void recvChangeHint(const Args& message);
    /// Ends its bounce.
    void Settle();

    /// A gain has flown in.
    Event<> gained;

private:
    View Layout() override;
    void OnAttach() override;

    void ShowCount();
    /// `callBack` runs as the gain hovers, before it flies to the button.
    void AddToolAnimation(int count, Action callBack = {});
    void OnGainLanded();

    ConstData::eCurrencyId m_tool;
    View m_face;
    Ref<Text> m_textToolCount;
    Ref<Node> m_imageAddTool;
};

} // namespace Palwick
