#include "engine/render/Renderer.h"

#include "engine/core/Application.h"

namespace Engine {

Renderer::Renderer()
{
    App().drawing.Add(this, &Renderer::DrawIfChanged);
}

void Renderer::DrawIfChanged()
{
    if (!App().TakeDrawRequest()) return;
    sceneChanged();
    ++m_framesDrawn;
}

} // namespace Engine
