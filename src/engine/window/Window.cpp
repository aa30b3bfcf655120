/*
 * Joins SDL's window to the engine in both directions. Frames go out through Present, and events
 * come in through HandleEvents, which passes them on to the input, the pauses and the renderer.
 * Mouse and finger positions first become shares of the window and then screen coordinates, by way
 * of the same Letterbox that places the picture, so a press lands on what is drawn under it. The
 * minimised state links the parts: it empties the viewport, drops held pointers and pauses the
 * game.
 */
#include "engine/window/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/LogStream.h"
#include "engine/core/Pauses.h"
#include "engine/input/Input.h"
#include "engine/render/gl/GlContext.h"

#include <SDL.h>

namespace Engine {

namespace {

constexpr const char* kTitle = "Pellamor";
// The mouse's pointer number. FingerId counts from one above it, so the two never meet.
constexpr int kMouse = 0;
constexpr int kSmallestSide = 100;
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

SDL_Window* Open(PixelSize size)
{
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // Otherwise SDL would also report a touch as a mouse press, and one finger would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a press too, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A player may look at a picture for a long time without touching it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_Window* window = GlContext::OpenWindow(kTitle, size);

    // With no display to reach, SDL would go on where nobody can see it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw Error("NoDisplay", "Pellamor found no display to open its window on. Start it from your desktop.");
    return window;
}

// SDL's finger ids have 64 bits. The lowest 24 are kept, so the result runs from 1 to 16777216 and
// fits an int without turning negative.
int FingerId(const SDL_TouchFingerEvent& finger)
{
    return kMouse + 1 + static_cast<int>(finger.fingerId & 0xffffff);
}

} // namespace

// The smaller of the two ratios decides the scale. A screen of 100 by 200 in a window of 300 by
// 300 gets min(3, 1.5) = 1.5, so it fills 150 by 300 with bars of 75 at the left and right, and
// none above or below. Without the added 0.01, a difference a hair below zero would be floored to
// a bar of -1.
Rect Letterbox(PixelSize screen, PixelSize window)
{
    const Vec2 shape = screen.AsVec2();
    const Vec2 room = window.AsVec2();
    const Vec2 fitted = shape * std::min(room.x / shape.x, room.y / shape.y);
    // Bars of equal width, and none for a rounding error.
    const Vec2 bar(std::floor((room.x - fitted.x) / 2 + 0.01f), std::floor((room.y - fitted.y) / 2 + 0.01f));
    return Rect::Between(bar, room - bar);
}

Window::Window(PixelSize screen) : m_screen(screen), m_window(Open(screen))
{
    SDL_SetWindowMinimumSize(m_window, kSmallestSide, kSmallestSide);
    // Where this is refused, the main loop's own pacing has to do.
    SDL_GL_SetSwapInterval(1);
}

// On a desktop with 1000 usable rows, a screen of 1080 by 1920 gets a height of 920. Its width
// would be 517.5, and adding half the divisor before the integer division rounds that to 518.
void Window::FitDesktop()
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(m_window), &desktop) != 0) return;
    const int height = static_cast<int>(static_cast<float>(desktop.h) * kShareOfDesktop);
    // A window that already fits keeps its size, since this only ever shrinks it.
    if (height >= m_screen.height) return;
    const int width = (height * m_screen.width + m_screen.height / 2) / m_screen.height;
    SDL_SetWindowSize(m_window, width, height);
    // The usable area need not begin at 0, for instance on a second monitor or beside a panel, so
    // its own corner is added.
    SDL_SetWindowPosition(m_window, desktop.x + (desktop.w - width) / 2, desktop.y + (desktop.h - height) / 2);
}

// The bitmap's row 0 is at the bottom and SDL wants the top row first, so the rows are copied in
// reverse.
void Window::SetIcon(const Bitmap& icon)
{
    const auto [width, height] = icon.size;
    std::vector<Color32> topDown;
    for (int y = height - 1; y >= 0; --y)
        topDown.insert(topDown.end(), &icon.At(0, y), &icon.At(0, y) + width);
    // The surface borrows the pixels of topDown, which therefore has to live until the surface is
    // freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Show()
{
    SDL_ShowWindow(m_window);
}

Rect Window::Viewport() const
{
    return m_isMinimised ? Rect() : Letterbox(m_screen, DrawableSize());
}

void Window::Present()
{
    // The size noted at the previous swap is compared with the one after this swap. If they
    // differ, the next HandleEvents asks for another frame.
    SDL_GL_SwapWindow(m_window);
    // A driver may only notice a new size at a swap, having drawn that frame into a buffer of the old one.
    m_isStale = std::exchange(m_presentedSize, DrawableSize()) != DrawableSize();
}

bool Window::HandleEvents()
{
    if (std::exchange(m_isStale, false)) Renderer::S().Redraw();
    bool hasHandled = false;
    // Every event counts, even one that nothing below reacts to. The main loop takes the answer as
    // a sign of life and puts off dozing.
    for (SDL_Event event; SDL_PollEvent(&event); hasHandled = true) {
        switch (event.type) {
        case SDL_QUIT: App().Quit(); break;
        case SDL_APP_LOWMEMORY: Guarded([] { App().lowMemory(); }); break;
        case SDL_WINDOWEVENT: HandleWindowChange(event); break;
        case SDL_KEYDOWN: HandleKey(event); break;
        case SDL_TEXTINPUT: Input::S().TypeText(event.text.text); break;
        default: HandlePointer(event);
        }
    }
    return hasHandled;
}

void Window::WaitForEvents(std::chrono::milliseconds longest)
{
    // With a null event SDL leaves what arrived in the queue, where HandleEvents then finds it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void Window::HandlePointer(const SDL_Event& event)
{
    Input& input = Input::S();
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // The flag pairs presses with releases. A second press while it is set is ignored, and so
        // is a release after SetMinimised has cleared it.
        if (event.button.button == SDL_BUTTON_LEFT && !std::exchange(m_isMouseDown, true))
            input.PressPointer(kMouse, MouseToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(m_isMouseDown, false))
            input.ReleasePointer(kMouse, MouseToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (m_isMouseDown) input.MovePointer(kMouse, MouseToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        // Sideways turning is used only when there is no vertical part, and with its sign
        // reversed.
        input.TurnWheel(MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
            event.wheel.preciseY != 0 ? event.wheel.preciseY : -event.wheel.preciseX);
        break;
    case SDL_FINGERDOWN: input.PressPointer(FingerId(finger), ToScreen({finger.x, finger.y})); break;
    case SDL_FINGERMOTION: input.MovePointer(FingerId(finger), ToScreen({finger.x, finger.y})); break;
    case SDL_FINGERUP: input.ReleasePointer(FingerId(finger), ToScreen({finger.x, finger.y})); break;
    default: break;
    }
}

void Window::HandleKey(const SDL_Event& event)
{
    const SDL_Keycode key = event.key.keysym.sym;
    // This stands before the check for repeats, so holding Backspace goes on deleting while Enter
    // and Escape act once per press.
    if (key == SDLK_BACKSPACE) Input::S().PressKey(EditKey::Backspace);
    if (event.key.repeat) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::S().PressKey(EditKey::Enter);
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::S().PressBack();
}

void Window::HandleWindowChange(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    // The minimised state has to end before the redraw, because Viewport is empty until then.
    case SDL_WINDOWEVENT_MAXIMIZED: SetMinimised(false); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: Renderer::S().Redraw(); break;
    default: break;
    }
}

void Window::SetMinimised(bool isMinimised)
{
    // SDL may report the same state twice, such as restored and then maximised. Stopping here
    // keeps each Enter of the pauses matched by one Leave.
    if (std::exchange(m_isMinimised, isMinimised) == isMinimised) return;
    if (!isMinimised) return Pauses::S().Leave();
    // The held press is cancelled below, so its release must not be passed on later.
    m_isMouseDown = false;
    Input::S().CancelPointers();
    Pauses::S().Enter();
}

Vec2 Window::MouseToScreen(int x, int y) const
{
    PixelSize size;
    SDL_GetWindowSize(m_window, &size.width, &size.height);
    // SDL gives mouse positions in window units, which can differ from drawable pixels on a dense
    // display, and shares suit both. The 0.5 aims at the middle of the pixel.
    return ToScreen({(x + 0.5) / size.width, (y + 0.5) / size.height});
}

// Shares count down from the top and the screen counts up from the bottom, so y is flipped. With
// the 100 by 200 screen in a 300 by 300 drawable, shares of (0.5, 0.25) become (150, 225), then
// (75, 225) inside the viewport, and (50, 150) on the screen. A point on a bar falls outside the
// screen's range and is not clamped.
Vec2 Window::ToScreen(Vec2 shares) const
{
    const PixelSize drawable = DrawableSize();
    // Viewport would not do here, since it is empty while minimised and its sides are divided by
    // below.
    const Rect viewport = Letterbox(m_screen, drawable);
    const Vec2 inViewport = Vec2(shares.x, 1 - shares.y) * drawable.AsVec2() - viewport.Min();
    return Vec2(inViewport.x / viewport.width, inViewport.y / viewport.height) * m_screen.AsVec2();
}

PixelSize Window::DrawableSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

} // namespace Engine
