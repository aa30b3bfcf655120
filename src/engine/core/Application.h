#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace Engine {

struct AppOptions {
    /// Where the player's things are kept.
    std::string dataFolder;
    /// Holds `shipped/` and `mirror/`.
    std::string contentFolder;
    /// The canvas keeps this shape for the whole run.
    PixelSize size{640, 1136};
    /// Without one, every run is different.
    std::optional<uint32_t> seed;
    /// The calendar moves with the ticks instead of the system's clock.
    bool isSimulated = false;
};

/// One run of the game, from its first frame to its last. It owns every service, and through them every node, so a
/// test can end one run and start another. Whoever made it (the window, the driver, a test) calls `Tick`.
class Application : public Object {
public:
    explicit Application(AppOptions options);
    /// Runs the quit hooks, then the destroy hooks, then `stopped`; the services go last.
    ~Application() override;

    const AppOptions& Options() const { return m_options; }

    template <class T>
    T& Service()
    {
        return m_services.Get<T>();
    }

    /// One frame. In the background only `polling` and `drawing` take place.
    void Tick(float realSeconds);

    bool IsPaused() const { return m_isPaused; }
    /// Sends the game to the background or brings it back.
    void SetPaused(bool isPaused);

    /// Asks whoever calls `Tick` to end the run after this frame.
    void Quit() { m_isQuitRequested = true; }
    bool IsQuitRequested() const { return m_isQuitRequested; }
    /// The run is being taken down.
    bool IsQuitting() const { return m_isQuitting; }

    /// Something that can be seen has changed. A frame for which nobody asked is not drawn.
    void RequestDraw() { m_needsDraw = true; }
    bool TakeDrawRequest() { return std::exchange(m_needsDraw, false); }

    /// Some `BackgroundWork` is under way.
    bool IsBusy() const { return *m_backgroundWork > 0; }

    // A frame raises these in order, with the scene's updates and the routines between `polling` and `animating`, and
    // the late updates between `animating` and `layingOut`.
    Event<> polling;
    Event<> animating;
    Event<> layingOut;
    Event<> drawing;
    Event<> frameEnded;

    /// Raised after the components have heard of it.
    Event<bool> pauseChanged;
    Event<> lowMemory;
    Event<> stopped;

private:
    friend class BackgroundWork;
    friend bool IsAppThread();

    AppOptions m_options;
    const std::thread::id m_thread = std::this_thread::get_id();
    std::shared_ptr<std::atomic<int>> m_backgroundWork = std::make_shared<std::atomic<int>>(0);
    bool m_isPaused = false;
    bool m_isQuitRequested = false;
    bool m_isQuitting = false;
    bool m_needsDraw = true;
    ServiceSet m_services;
};

/// The running application; throws when there is none.
Application& App();
/// An application is running, and this is the thread that made it: the one thread of its log and its scene.
bool IsAppThread();

/// Held while a thread or a transfer is at work, so that simulated time does not race ahead of it. Made on the main
/// thread; it may end on any.
class BackgroundWork {
public:
    BackgroundWork() : m_count(App().m_backgroundWork) { ++*m_count; }
    BackgroundWork(BackgroundWork&&) = default;
    ~BackgroundWork()
    {
        if (m_count) --*m_count;
    }

private:
    std::shared_ptr<std::atomic<int>> m_count;
};

} // namespace Engine
