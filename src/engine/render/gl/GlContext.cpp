#include "engine/render/gl/GlContext.h"

#include "engine/core/Error.h"

#include <SDL.h>

namespace Engine::GlContext {

namespace {

SDL_GLContext g_context = nullptr;

[[noreturn]] void Fail()
{
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("NoOpenGL",
        "Pellamor draws with OpenGL ES 3, which is not available (" + reason + "). Install a graphics driver for it.");
}

/// Without a graphics driver the X server refuses a request, and Xlib would end the process before we could say why.
void SurviveXErrors()
{
    using Handler = int (*)(void* display, void* error);
    void* library = SDL_LoadObject("libX11.so.6");
    void* setHandler = library ? SDL_LoadFunction(library, "XSetErrorHandler") : nullptr;
    if (setHandler) reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*, void*) { return 0; });
}

SDL_Window* Create(const char* title, PixelSize size)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Frames are drawn in order, with nothing to test against depth, and a depth buffer costs as much as the screen.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
        size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) g_context = SDL_GL_CreateContext(window);
    if (!g_context) Fail();
    return window;
}

} // namespace

SDL_Window* OpenWindow(const char* title, PixelSize size)
{
    if (g_context) throw Error("InvalidOperation", "the window must be opened before anything is drawn");
    SurviveXErrors();
    return Create(title, size);
}

void Require()
{
    if (g_context) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Create("", {1, 1});
}

uint64_t NextRevision()
{
    static uint64_t revision = 0;
    return ++revision;
}

} // namespace Engine::GlContext
