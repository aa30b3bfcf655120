#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// A row of sliders as one progress bar, a slider for each step. A step that it does not have is ignored.
class MutiSlider : public Component {
public:
    /// Fills that many, and empties the rest.
    void SetProgress(int progress);
    /// Fills the slider of that step, counted from 1, gradually.
    void AnimeProgress(int progress, Action callback = {});

    std::vector<Ref<Slider>> sliders;
};

} // namespace Palwick
