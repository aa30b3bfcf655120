#pragma once

#include "engine/core/Geometry.h"

#include <limits>

namespace Engine {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// A component whose content has a size of its own: a text, a row, a column.
class Measurable {
public:
    virtual ~Measurable() = default;

    /// The size that it would like, given at most this width.
    virtual Vec2 Measure(float maxWidth) = 0;
};

} // namespace Engine
