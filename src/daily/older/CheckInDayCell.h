#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"
#include "player/ConstData.h"

namespace Palwick {

class ShadeColor;

/// A day in the calendar of the older, monthly check-in. No screen has one now.
class CheckInDayCell : public Widget {
public:
    /// Day 0 is a blank place in the calendar.
    void SetData(int day, ConstData::eCurrencyId rewardId, int rewardCount, bool bChecked);

private:
    View Layout() override;

    Ref<Node> m_goRoot;
    Ref<ShadeColor> m_background;
    Ref<Node> m_goFrame;
    Ref<Node> m_goChecked;
    Ref<Text> m_textDay;
    Ref<Text> m_textCount;
    Ref<Image> m_imageIcon;
    Ref<Image> m_imageIconBg;
    Material m_grayMaterial{Shader::Gray};
};

} // namespace Palwick
