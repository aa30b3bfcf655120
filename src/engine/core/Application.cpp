#include "engine/core/Application.h"

#include "engine/core/Error.h"
#include "engine/core/LogStream.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutPass.h"

#include <malloc.h>

namespace Engine {

namespace {

Application* g_running = nullptr;

template <class... Params>
void RaiseGuarded(const Event<Params...>& event, Params... params)
{
    event.ForEach([&](const auto& listener) { Guarded([&] { listener(params...); }); });
}

/// Left to itself, the allocator soon keeps images on the heap, where the holes that they leave never shrink.
void KeepImagesOffTheHeap()
{
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    // More than a software rasteriser frees after a frame, or it would get those pages afresh for every one.
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
}

} // namespace

Application::Application(AppOptions options) : m_options(std::move(options))
{
    g_running = this;
    KeepImagesOffTheHeap();
    // Made first, so that they are destroyed last.
    LogStream::S();
    Time::Real();
    StopAllRoutines();
    Scene::S();
    layingOut.Add(&LayoutPass::S(), &LayoutPass::ResolveScene);
}

Application::~Application()
{
    m_isQuitting = true;
    Scene::S().SendQuit();
    StopAllRoutines();
    Scene::S().DestroyAll();
    StopAllRoutines();
    RaiseGuarded(stopped);
    m_services.Clear();
    g_running = nullptr;
}

void Application::Tick(float realSeconds)
{
    Scene& scene = Scene::S();
    Time::Advance(realSeconds, m_isPaused);
    RaiseGuarded(polling);
    const bool isRunning = !m_isPaused;
    if (isRunning) {
        scene.Update();
        ResumeRoutines();
        RaiseGuarded(animating);
        scene.LateUpdate();
    }
    RaiseGuarded(layingOut);
    RaiseGuarded(drawing);
    if (isRunning) {
        ResumeEndOfFrameRoutines();
        RaiseGuarded(frameEnded);
    }
    scene.EndFrame();
}

void Application::SetPaused(bool isPaused)
{
    if (std::exchange(m_isPaused, isPaused) == isPaused) return;
    Scene::S().SendPause(isPaused);
    RaiseGuarded(pauseChanged, isPaused);
}

Application& App()
{
    if (!g_running) throw Error("InvalidOperation", "no application is running");
    return *g_running;
}

bool IsAppThread()
{
    return g_running && g_running->m_thread == std::this_thread::get_id();
}

} // namespace Engine

// The sanitizers look for these two by name.
// NOLINTBEGIN(bugprone-reserved-identifier)

/// What these libraries keep for the life of the process is held in ways that the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\n";
}

/// The leak check guesses where a loaded library's thread-local data lies, and a wrong guess at Mesa's crashes it.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0:print_suppressions=0";
}

// NOLINTEND(bugprone-reserved-identifier)
