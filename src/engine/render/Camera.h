#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Draws its node's rectangle, with all that is below the node, into a texture. Put it on a root that has no `Canvas`,
/// and the screen shows none of it.
class Camera : public Component {
public:
    /// Makes a new texture to draw into; the one before it is destroyed.
    void SetTarget(PixelSize size);
    void ClearTarget();
    /// An image may show it.
    Ref<Texture> Target() const { return m_target.get(); }

    /// White at first.
    void SetBackground(Color color) { m_background = color; }

    /// Lays out and draws, now.
    void Render();
    Bitmap ReadPixels() const;

    /// While it is filming it renders in each frame in which something changed, before the screen is drawn, and then
    /// raises `filmed`.
    void SetFilming(bool isFilming);
    Event<> filmed;

private:
    void Film();

    std::unique_ptr<Texture> m_target;
    Color m_background;
};

} // namespace Engine
