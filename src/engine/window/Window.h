#pragma once

#include "engine/render/Renderer.h"

#include <chrono>

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The largest rectangle of the screen's shape that fits in the middle of a window, in whole pixels.
Rect Letterbox(PixelSize screen, PixelSize window);

/// The game's window on the desktop, of which a process has one. It shows the frames, and feeds the running application
/// with the mouse, the fingers and the keys.
class Window : public Display {
public:
    /// Hidden at first. Throws an `Error` when there is no display or no OpenGL.
    explicit Window(PixelSize screen);

    /// Makes it smaller, in the same shape, if the desktop is too low for it.
    void FitDesktop();
    void SetIcon(const Bitmap& icon);
    void Show();

    /// False when there were none.
    bool HandleEvents();
    /// Returns early when an event comes.
    void WaitForEvents(std::chrono::milliseconds longest);

    Rect Viewport() const override;
    void Present() override;

private:
    void HandlePointer(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindowChange(const SDL_Event& event);
    void SetMinimised(bool isMinimised);

    Vec2 MouseToScreen(int x, int y) const;
    /// From shares of the window's width and height, counted from its top left.
    Vec2 ToScreen(Vec2 shares) const;
    PixelSize DrawableSize() const;

    PixelSize m_screen;
    SDL_Window* m_window;
    PixelSize m_presentedSize;
    bool m_isStale = false;
    bool m_isMouseDown = false;
    bool m_isMinimised = false;
};

} // namespace Engine
