#pragma once

#include <algorithm>
#include <optional>

namespace Palwick {

/// The measures of the palette's row of swatches, and where it must scroll to show one. A scroll position goes from 0
/// at the left end to 1 at the right.
struct PaletteStrip {
    static constexpr float kSlotWidth = 90;
    static constexpr float kHeight = 120;

    static constexpr float SlotX(int place) { return 50 + kSlotWidth * static_cast<float>(place); }

    constexpr float Width() const { return kSlotWidth * static_cast<float>(count); }
    constexpr float Centring(int place) const { return PositionAt(SlotX(place) - viewWidth / 2); }

    /// Nothing when both neighbours are in view already. `scrolled` is how much of the row lies left of the view.
    constexpr std::optional<float> ShowingNeighbours(int place, float scrolled) const
    {
        const float left = SlotX(place - 1) - kSlotWidth / 2;
        const float right = SlotX(place + 1) + kSlotWidth / 2;
        if (place + 1 < count && right - scrolled > viewWidth) return PositionAt(right - viewWidth);
        if (place > 0 && left < scrolled) return PositionAt(left);
        return std::nullopt;
    }

    constexpr float PositionAt(float scrolled) const
    {
        return Width() > viewWidth ? std::clamp(scrolled / (Width() - viewWidth), 0.0f, 1.0f) : 0;
    }

    int count = 0;
    float viewWidth = 0;
};

} // namespace Palwick
