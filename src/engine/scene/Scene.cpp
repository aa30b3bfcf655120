/*
 * Drives the life of components in the trees under m_roots. Update and LateUpdate start newcomers
 * and then walk m_scheduled, which LateUpdate prunes at its end. Destruction is put off: doomed
 * nodes and components wait in two lists until EndFrame, which frees them and then carries out a
 * scene change that Load has noted.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Error.h"
#include "engine/core/LogStream.h"

// Hooks schedule further components, so the loops over the schedule go by index.
// NOLINTBEGIN(modernize-loop-convert)

namespace Engine {

namespace {

// Searches depth first, a node before its children. An inactive node hides its whole subtree.
Node* FindActive(Node& node, std::string_view name)
{
    if (!node.IsActive()) return nullptr;
    if (node.Name() == name) return &node;
    for (int i = 0; i < node.ChildCount(); ++i)
        if (Node* match = FindActive(node.Child(i), name)) return match;
    return nullptr;
}

} // namespace

Node& Scene::AddRoot(std::string name)
{
    return *m_roots.emplace_back(new Node(std::move(name)));
}

std::vector<Node*> Scene::Roots() const
{
    std::vector<Node*> roots;
    roots.reserve(m_roots.size());
    for (const auto& root : m_roots)
        roots.push_back(root.get());
    return roots;
}

Node* Scene::FindNode(std::string_view name) const
{
    // Roots are tried first, so a root of that name wins over a deeper node, even one under an
    // earlier root.
    for (const auto& root : m_roots)
        if (root->IsActive() && root->Name() == name) return root.get();
    for (const auto& root : m_roots)
        if (Node* match = FindActive(*root, name)) return match;
    return nullptr;
}

void Scene::Define(const std::string& name, std::function<void()> build)
{
    m_builders[name] = std::move(build);
}

void Scene::Load(const std::string& name)
{
    if (!m_builders.contains(name)) throw Error("InvalidOperation", "there is no scene named " + name);
    // Only noted here; a second call before the end of the frame replaces the first.
    m_nextName = name;
}

void Scene::Update()
{
    StartNewcomers();
    for (size_t i = 0; i < m_scheduled.size(); ++i) {
        Component* component = m_scheduled[i].Get();
        // A component that a hook schedules during this loop is reached but not yet started, so it
        // is passed over until StartNewcomers has run again.
        if (component && component->m_isRunning && component->m_isStarted && component->m_hasUpdate)
            Guarded([component] { component->OnUpdate(); });
    }
}

void Scene::LateUpdate()
{
    StartNewcomers();
    for (size_t i = 0; i < m_scheduled.size(); ++i) {
        Component* component = m_scheduled[i].Get();
        if (component && component->m_isRunning && component->m_isStarted && component->m_hasLateUpdate)
            Guarded([component] { component->OnLateUpdate(); });
    }
    // The flag must go on matching membership of the list, since Schedule relies on it. A
    // component with neither kind of update, or one that has stopped running, leaves here and can
    // be scheduled again later.
    std::erase_if(m_scheduled, [](const Ref<Component>& component) {
        if (!component) return true;
        component->m_isScheduled = component->m_isRunning && (component->m_hasUpdate || component->m_hasLateUpdate);
        return !component->m_isScheduled;
    });
}

void Scene::EndFrame()
{
    DestroyDoomed();
    if (!m_nextName) return;

    // Emptied before the builder runs, so a Load from the builder or from a loaded handler stays
    // noted for the next EndFrame.
    m_currentName = *std::exchange(m_nextName, std::nullopt);
    for (const auto& root : m_roots)
        if (!root->m_isKept) root->Destroy();
    // The old roots go before the builder adds new ones.
    DestroyDoomed();
    Guarded(m_builders.at(m_currentName));
    Guarded([this] { loaded(m_currentName); });
}

void Scene::SendPause(bool isPaused)
{
    for (Component* component : CreatedComponents())
        if (component->GetNode().IsActiveInTree()) Guarded([&] { component->OnPause(isPaused); });
}

void Scene::SendQuit()
{
    // Unlike SendPause, this also reaches components on inactive nodes.
    for (Component* component : CreatedComponents())
        Guarded([component] { component->OnQuit(); });
}

void Scene::DestroyAll()
{
    // Destroy hooks may add roots, so this repeats until none are left.
    while (!m_roots.empty()) {
        for (const auto& root : m_roots)
            root->Destroy();
        DestroyDoomed();
    }
}

void Scene::Schedule(Component& component)
{
    // The exchange yields the old flag, so a component already in the list is not added twice.
    if (!std::exchange(component.m_isScheduled, true)) m_scheduled.emplace_back(component);
}

void Scene::StartNewcomers()
{
    for (size_t i = 0; i < m_scheduled.size(); ++i) {
        Component* component = m_scheduled[i].Get();
        // The flag is set before OnStart is called, so a nested or later pass does not start it
        // again. Newcomers that an OnStart schedules are started in this same pass, as the size is
        // read anew each time.
        if (component && component->m_isRunning && !std::exchange(component->m_isStarted, true))
            Guarded([component] { component->OnStart(); });
    }
}

void Scene::DestroyDoomed()
{
    while (!m_doomedNodes.empty() || !m_doomedComponents.empty()) {
        // Both lists are taken out before any hook runs. Whatever the hooks doom lands in the
        // emptied members and is handled by the next round.
        const auto nodes = std::exchange(m_doomedNodes, {});
        const auto components = std::exchange(m_doomedComponents, {});

        // Every hook runs before anything is freed, so that a hook may still use its neighbours.
        for (const Ref<Component>& component : components)
            if (component) component->RunDestroyHooks();
        for (const Ref<Node>& node : nodes)
            if (node)
                for (Component* component : node->FindAllInTree<Component>())
                    component->RunDestroyHooks();

        for (const Ref<Component>& component : components) {
            if (!component) continue;
            Node& node = component->GetNode();
            const auto place = std::ranges::find(node.m_components, component.Get(), &std::unique_ptr<Component>::get);
            // Ownership moves out before the erase, so the component outlives its slot: it is
            // freed at the end of this iteration, when m_components is whole again and EndLife has
            // run.
            const std::unique_ptr<Component> removed = std::move(*place);
            node.m_components.erase(place);
            removed->EndLife();
            node.InvalidateLayout();
            node.RequestDraw();
        }
        for (const Ref<Node>& node : nodes)
            if (node) node->Detach();
    }
}

std::vector<Component*> Scene::CreatedComponents() const
{
    std::vector<Component*> components;
    for (const auto& root : m_roots)
        root->Collect(components, true);
    // Components not yet created get neither OnPause nor OnQuit.
    std::erase_if(components, [](const Component* component) { return !component->m_isCreated; });
    return components;
}

} // namespace Engine

// NOLINTEND(modernize-loop-convert)
