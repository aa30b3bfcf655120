#pragma once

#include "framework/Prelude.h"

// Components that fit their node, once, to a screen with a notch or an unusual shape.

namespace Zeltor {

/// Keeps its node clear of the screen's insets.
class FixIphoneX : public Component {
public:
    /// `Bottom` and `Top` move the node, `Full` pulls in both its edges, and `TopFill` extends it under the notch.
    enum class FixType { Bottom, Top, Full, TopFill };

    explicit FixIphoneX(FixType fixType) : m_fixType(fixType) {}

private:
    void OnStart() override;

    FixType m_fixType;
};

/// Makes its node a strip as high as the bottom inset.
class SafeArea : public Component {
    void OnStart() override;
};

/// Enlarges a background until it covers the canvas, keeping its shape.
class ScaleBg : public Component {
    void OnStart() override;
};

/// Makes the canvas of its node keep its height instead of its width on a screen much wider than the reference.
class ScaleCanvas : public Component {
    void OnCreate() override;
};

} // namespace Zeltor
