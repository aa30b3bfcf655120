#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

class Texture;

/// Replaces the pixels of a texture of the list's size.
void DrawIntoTexture(const DrawList& list, Texture& target);
/// Draws into the window with the list's bottom-left corner at `origin`, and `surround` all around it.
void DrawIntoWindow(const DrawList& list, Vec2 origin, Color surround);
/// Returns when all that was submitted has been drawn.
void FinishDrawing();
/// Has what was submitted drawn on the rasteriser's own threads, while the caller goes on.
void StartDrawing();

} // namespace Engine
