/*
 * Sizes the node to the screen in canvas units and scales it so that its height spans
 * `kWorldHeight` world units. The pixel and world conversions use the same height, with the
 * world's origin in the middle of the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {

/// Width over height. Beyond it a canvas that kept its width would be too short for the screens.
constexpr float kWidestForMatchingWidth = 0.58f;

Vec2 ScreenSize()
{
    return App().Options().size.AsVec2();
}

} // namespace

void Canvas::OnAttach()
{
    Renderer::S();
    const Vec2 screen = ScreenSize();
    // A 1080 by 1920 screen gives 0.5625 and keeps the width; a 3 by 4 screen gives 0.75 and keeps
    // the height.
    SetMatch(screen.x / screen.y > kWidestForMatchingWidth ? Match::Height : Match::Width);
}

void Canvas::SetMatch(Match match)
{
    // Must be stored first, since `Size` reads it.
    m_match = match;
    GetNode().SetSize(Size());
    GetNode().SetScale(kWorldHeight / Size().y);
}

Vec2 Canvas::Size() const
{
    const Vec2 screen = ScreenSize();
    // A 1080 by 2160 screen comes to 640 by 1280 units.
    if (m_match == Match::Width) return {kReferenceSize.x, screen.y * kReferenceSize.x / screen.x};
    return {screen.x * kReferenceSize.y / screen.y, kReferenceSize.y};
}

float Canvas::ScaleFactor() const
{
    return ScreenSize().y / Size().y;
}

Vec2 ScreenToWorld(Vec2 screen)
{
    return (screen - ScreenSize() / 2) * kWorldHeight / ScreenSize().y;
}

Vec2 WorldToScreen(Vec2 world)
{
    return world * ScreenSize().y / kWorldHeight + ScreenSize() / 2;
}

} // namespace Engine
