#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// A line of advice over the picture that shows for a moment, and never takes a touch.
class FadingTip : public Widget {
public:
    explicit FadingTip(std::string text) : m_text(std::move(text)) {}

    /// From the start, also while it is showing.
    void Show();
    void Clear();

private:
    View Layout() override;

    std::string m_text;
    Ref<Group> m_group;
};

} // namespace Palwick
