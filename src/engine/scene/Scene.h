#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

#include <map>

namespace Engine {

/// All the nodes of a run. A scene is a function that builds some roots; loading one destroys the roots before it,
/// but for those that are kept across scenes.
class Scene : public Service<Scene> {
public:
    Node& AddRoot(std::string name);
    std::vector<Node*> Roots() const;

    /// The first active node of that name, anywhere.
    Node* FindNode(std::string_view name) const;

    /// The first component of that type on an active node.
    template <class T>
    T* FindComponent() const
    {
        for (const auto& root : m_roots)
            for (T* match : root->FindAllInTree<T>())
                if (match->GetNode().IsActiveInTree() && !match->m_isDestroyed) return match;
        return nullptr;
    }

    void Define(const std::string& name, std::function<void()> build);
    /// Takes place at the end of the frame. Throws when no scene has that name.
    void Load(const std::string& name);
    const std::string& CurrentName() const { return m_currentName; }

    Event<const std::string&> loaded;

private:
    friend class Application;
    friend class Component;
    friend class Node;

    void Update();
    void LateUpdate();
    void EndFrame();
    void SendPause(bool isPaused);
    void SendQuit();
    void DestroyAll();

    void Schedule(Component& component);
    void DestroyLater(Node& node) { m_doomedNodes.emplace_back(node); }
    void DestroyLater(Component& component) { m_doomedComponents.emplace_back(component); }

    void StartNewcomers();
    void DestroyDoomed();
    std::vector<Component*> CreatedComponents() const;

    Node::Siblings m_roots;
    /// The running components that have a start or an update to come, in the order in which they were enabled.
    std::vector<Ref<Component>> m_scheduled;
    std::vector<Ref<Node>> m_doomedNodes;
    std::vector<Ref<Component>> m_doomedComponents;
    std::map<std::string, std::function<void()>> m_builders;
    std::optional<std::string> m_nextName;
    std::string m_currentName;
};

} // namespace Engine
