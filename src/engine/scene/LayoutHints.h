#pragma once

#include <optional>

namespace Engine {

/// How a node wants to be sized and placed by the layout pass. Views fill these in.
struct LayoutHints {
    /// The size that it keeps in a row or a column. An axis without one is measured, or stretched across a column.
    std::optional<float> width;
    std::optional<float> height;
    /// A measured width is cut to this; a text then wraps or shrinks.
    std::optional<float> maxWidth;
    /// Its share of the room that is left along a row or a column.
    float grow = 0;
    /// Its parent's row or column leaves it where its anchors put it.
    bool isFloating = false;
    /// Outside a row or a column too, an axis with no size and no stretching anchors takes the size of the content.
    bool fitsContent = false;
};

} // namespace Engine
