#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

inline constexpr Vec2 kReferenceSize{640, 1136};
inline constexpr float kWorldHeight = 10;

/// Puts a root on the screen: sizes the node to cover it in canvas units, and scales it into the world.
class Canvas : public Component {
public:
    /// The side of the reference size that the canvas keeps; the other follows the screen's shape.
    enum class Match { Width, Height };

    /// At first the width, or the height on a screen that is much wider than the reference.
    Match GetMatch() const { return m_match; }
    void SetMatch(Match match);

    Vec2 Size() const;
    /// Screen pixels in a canvas unit.
    float ScaleFactor() const;

protected:
    void OnAttach() override;

private:
    Match m_match = Match::Width;
};

/// Screen positions are pixels of `Device::ScreenSize` from its bottom-left corner, whatever became of the window.
Vec2 ScreenToWorld(Vec2 screen);
Vec2 WorldToScreen(Vec2 world);

} // namespace Engine
