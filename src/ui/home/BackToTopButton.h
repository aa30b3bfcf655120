#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// Comes up in the bottom-right corner of its parent while the player scrolls back from far down a list, and takes
/// them to the top.
class BackToTopButton : public Widget {
public:
    /// Once. It shows only while the list is scrolled by more than `threshold`.
    void Follow(ScrollView& list, float threshold);
    /// What a tap does.
    Tween SlideUp();

private:
    View Layout() override;
    void OnScrolled();
    void SetShown(bool isShown);

    Ref<ScrollView> m_list;
    float m_threshold = 0;
    float m_oldContentY = 0;
    bool m_isShown = false;
};

} // namespace Palwick
