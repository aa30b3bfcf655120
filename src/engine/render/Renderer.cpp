/*
 * Draws the screen when the application's drawing event finds a pending request, and on demand
 * into a texture. Both ways go through `PaintScreen`. On a display, the new list is compared with
 * the last one shown, and an equal one is neither drawn, presented nor counted.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Application.h"
#include "engine/core/LogStream.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Submit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

namespace {

constexpr Color kLetterbox = Color::Hex(0x1e1a28);

DrawList PaintScreen(PixelSize size)
{
    return Paint(StackScreen(size), size, kWhite);
}

} // namespace

Renderer::Renderer()
{
    App().drawing.Add(this, &Renderer::DrawIfChanged);
}

void Renderer::Redraw()
{
    // Without this the next list could equal the last one, and `DrawOnDisplay` would skip it.
    m_shown.reset();
    App().RequestDraw();
}

Bitmap Renderer::Screenshot()
{
    DrawOffScreen();
    return m_offScreen->Pixels();
}

void Renderer::DrawOffScreen()
{
    // Layouts are settled before painting, as this can be called outside the drawing event.
    for (Node* root : Scene::S().Roots())
        if (root->IsActive()) ResolveLayout(*root);
    const PixelSize size = Resolution();
    if (!m_offScreen || m_offScreen->Size() != size) m_offScreen = std::make_shared<Texture>(size);
    DrawIntoTexture(PaintScreen(size), *m_offScreen);
    FinishDrawing();
}

void Renderer::DrawIfChanged()
{
    if (!App().TakeDrawRequest()) return;
    sceneChanged.ForEach([](const auto& listener) { Guarded(listener); });
    if (m_display)
        DrawOnDisplay();
    else
        ++m_framesDrawn;
    // Whatever was asked for meanwhile is in this frame already.
    App().TakeDrawRequest();
}

void Renderer::DrawOnDisplay()
{
    const Rect viewport = m_display->Viewport();
    // Leaves `m_shown` and the count alone while hidden.
    if (viewport.IsEmpty()) return;
    auto list = std::make_shared<const DrawList>(PaintScreen(Resolution()));
    // A change that is hidden, masked or off the screen costs no pixels.
    if (m_shown && *m_shown == *list) return;
    DrawIntoWindow(*list, viewport.Min(), kLetterbox);
    m_display->Present();
    m_shown = std::move(list);
    ++m_framesDrawn;
}

PixelSize Renderer::Resolution() const
{
    const Rect viewport = m_display ? m_display->Viewport() : Rect();
    // With no display, or a hidden one, the size comes from the application's options.
    if (viewport.IsEmpty()) return App().Options().size;
    return {static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
}

} // namespace Engine
