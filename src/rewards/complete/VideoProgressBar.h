#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// A pill that tells how far a video has come. It is hidden until it is shown.
class VideoProgressBar : public Widget {
public:
    /// Grows from nothing, at 0%.
    Tween Show();
    void refreshSliderText(float progress);
    Tween Hide();

private:
    View Layout() override;

    Ref<Slider> m_sliderSaveVideoBar;
    Ref<Text> m_textSaveVideoBar;
};

} // namespace Palwick
