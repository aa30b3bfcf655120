#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>

struct SDL_Window;

/// The process's one OpenGL ES 3 context. It outlasts the runs, since making one is slow, and belongs to the main
/// thread. Both ways of getting it throw an `Error` of the kind "NoOpenGL" that says what is missing.
namespace Engine::GlContext {

/// Makes the context in a new, hidden window of the desktop. Nothing may have been drawn before.
SDL_Window* OpenWindow(const char* title, PixelSize size);

/// Makes a context that needs no display, unless there is one already.
void Require();

/// A number that was never given before, by which to tell that a texture's or a buffer's contents have changed.
uint64_t NextRevision();

} // namespace Engine::GlContext
