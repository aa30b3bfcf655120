/*
 * Paints a node's subtree into a texture that the camera owns, on request or, while filming,
 * whenever the renderer raises `sceneChanged`. `Render` and `ReadPixels` need a target to be set
 * first.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Submit.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

void Camera::SetTarget(PixelSize size)
{
    if (size.width <= 0 || size.height <= 0) throw Error("ArgumentOutOfRange", "a camera's target needs pixels");
    m_target = std::make_unique<Texture>(size);
    App().RequestDraw();
}

void Camera::ClearTarget()
{
    m_target.reset();
}

void Camera::Render()
{
    Texture& target = *Target();
    // Layout is settled first, so that the painting uses final positions.
    ResolveLayout(GetNode());
    DrawIntoTexture(Paint(StackSubtree(GetNode(), target.Size()), target.Size(), m_background), target);
    App().RequestDraw();
}

Bitmap Camera::ReadPixels() const
{
    return Target()->Pixels();
}

void Camera::SetFilming(bool isFilming)
{
    // Removing first keeps a repeated start from registering `Film` twice.
    Renderer::S().sceneChanged.Remove({this, &Camera::Film});
    if (!isFilming) return;
    Renderer::S().sceneChanged.Add(this, &Camera::Film);
    App().RequestDraw();
}

void Camera::Film()
{
    // Filming may stay on without a target; such frames are skipped.
    if (!m_target || !IsRunning()) return;
    Render();
    filmed();
}

} // namespace Engine
