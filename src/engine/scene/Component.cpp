/*
 * Turns changes in a component's flags and its node's activity into hook calls. Synchronise
 * compares the state that should hold with the one last recorded and calls hooks only for the
 * difference, so calling it again with nothing changed runs none. RunDestroyHooks ends this for
 * good by setting m_isDestroyed.
 */
#include "engine/scene/Component.h"

#include "engine/core/LogStream.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled)
{
    if (std::exchange(m_isEnabled, isEnabled) == isEnabled) return;
    m_node->RequestDraw();
    if (!m_node->IsAssembling()) Synchronise();
}

void Component::SetActive(bool isActive)
{
    m_node->SetActive(isActive);
}

bool Component::IsActive() const
{
    return m_node->IsActive();
}

void Component::Remove()
{
    Scene::S().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!m_node->IsActiveInTree() || m_isDestroyed) return {};
    m_hasRoutines = true;
    return Engine::StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines()
{
    if (std::exchange(m_hasRoutines, false)) Engine::StopRoutines(*this);
}

void Component::Synchronise()
{
    if (m_isDestroyed) return;
    if (!m_node->IsActiveInTree())
        StopRoutines();
    else if (!std::exchange(m_isCreated, true))
        Guarded([this] { OnCreate(); });

    // Worked out only after OnCreate, which may itself disable the component or deactivate the
    // node.
    const bool shouldRun = m_isEnabled && m_node->IsActiveInTree();
    // Recorded before the hook runs, so a nested Synchronise does not repeat it.
    if (std::exchange(m_isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) Scene::S().Schedule(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks()
{
    if (std::exchange(m_isDestroyed, true)) return;
    StopRoutines();
    if (std::exchange(m_isRunning, false)) Guarded([this] { OnDisable(); });
    if (m_isCreated) Guarded([this] { OnDestroy(); });
}

} // namespace Engine
