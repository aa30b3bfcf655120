#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace Engine {

class Texture;
struct DrawList;

/// Where the frames of a run are shown.
class Display {
public:
    virtual ~Display() = default;

    /// The part of the default framebuffer that the screen takes, in real pixels; empty while it is hidden.
    virtual Rect Viewport() const = 0;
    virtual void Present() = 0;
};

/// Draws the canvases in each frame in which something changed. Without a display it only counts those frames, and
/// needs no OpenGL until somebody asks for pixels.
class Renderer : public Service<Renderer> {
public:
    Renderer();

    /// It must outlast the run.
    void SetDisplay(Display& display) { m_display = &display; }
    /// The display has lost the last frame, or changed its size.
    void Redraw();

    /// Those that were drawn, or would have been on a display.
    int64_t FramesDrawn() const { return m_framesDrawn; }

    /// The screen as it is now, at its real resolution. Throws when there is no OpenGL.
    Bitmap Screenshot();
    /// The work of one frame, with nothing read back; it returns when the last pixel is done. For benchmarks.
    void DrawOffScreen();

    /// Raised before the screen is drawn, in frames in which something changed.
    Event<> sceneChanged;

private:
    void DrawIfChanged();
    void DrawOnDisplay();
    PixelSize Resolution() const;

    Display* m_display = nullptr;
    std::shared_ptr<const DrawList> m_shown;
    std::shared_ptr<Texture> m_offScreen;
    int64_t m_framesDrawn = 0;
};

} // namespace Engine
