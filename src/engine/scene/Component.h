#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {

class Node;

/// A piece of behaviour or look on a node, which owns it. It runs while it is enabled and its node is active.
class Component : public Object {
public:
    Node& GetNode() const { return *m_node; }

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an active node with active ancestors.
    bool IsRunning() const { return m_isRunning; }

    /// Shows or hides the whole node.
    void SetActive(bool isActive);
    bool IsActive() const;

    /// Removes this component, and not its node, at the end of the frame.
    void Remove();

    /// Deactivating the node ends its routines, and on an inactive node none starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

protected:
    /// As soon as it is on its node, active or not.
    virtual void OnAttach() {}
    /// Once, when its node is first active and its view is whole; children come before their parent.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnResize() {}
    virtual void OnPause(bool /*isPaused*/) {}
    /// Before anything is destroyed.
    virtual void OnQuit() {}
    /// Only after `OnCreate`. Everything that is destroyed with it is still there.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;

    // A component that does not override these is not asked again.
    virtual void OnUpdate() { m_hasUpdate = false; }
    virtual void OnLateUpdate() { m_hasLateUpdate = false; }

    /// Runs the hooks that bring it in line with its node.
    void Synchronise();
    void RunDestroyHooks();

    Node* m_node = nullptr;
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isStarted = false;
    bool m_isRunning = false;
    bool m_isScheduled = false;
    bool m_isDestroyed = false;
    bool m_hasRoutines = false;
    bool m_hasUpdate = true;
    bool m_hasLateUpdate = true;
};

} // namespace Engine
