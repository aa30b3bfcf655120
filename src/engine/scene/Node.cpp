/*
 * Keeps the tree of nodes and carries changes in it on to activity, layout, drawing and component
 * hooks. A node is owned by the sibling list that holds it, its parent's children or the scene's
 * roots. Moving or switching a node first settles the activity flags below it and only then runs
 * SynchroniseTree, so hooks meet a consistent tree. While the node or an ancestor is assembling,
 * that last step waits for the Assembly to end.
 */
#include "engine/scene/Node.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace Engine {

Node::~Node()
{
    // Destructors below this point must find every reference into this subtree empty or whole.
    EndLife();
    // Each child leaves the list before it is destroyed, so nothing its destructors run can find
    // it there.
    while (!m_children.empty()) {
        const std::unique_ptr<Node> child = std::move(m_children.back());
        m_children.pop_back();
    }
    for (const auto& component : m_components)
        component->EndLife();
    const auto components = std::move(m_components);
}

std::string Node::Path() const
{
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

Node& Node::Root()
{
    return m_parent ? m_parent->Root() : *this;
}

std::vector<Node*> Node::Children() const
{
    std::vector<Node*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.push_back(child.get());
    return children;
}

Node& Node::AddChild(std::string name)
{
    Node& child = *m_children.emplace_back(new Node(std::move(name)));
    child.m_parent = this;
    child.m_isActiveInTree = m_isActiveInTree;
    InvalidateLayout();
    return child;
}

Node* Node::FindChild(std::string_view path) const
{
    // For "A/B", the child "A" is asked for "B". Only the first child of a matching name is
    // searched, even if a later namesake holds the rest.
    const size_t slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

void Node::SetParent(Node* parent, Keep keep)
{
    if (parent == m_parent) return;
    if (parent && parent->IsInside(*this)) throw Error("InvalidOperation", Path() + " cannot be its own ancestor");

    // Measured before the move, while the old ancestors still apply.
    const Affine world = LocalToWorld();
    const Vec2 size = m_size;
    // Must precede the change of m_parent, through which Detach finds the old siblings.
    std::unique_ptr<Node> self = Detach();
    m_parent = parent;
    GetSiblings().push_back(std::move(self));
    UpdateSize();
    if (keep == Keep::World) {
        const Affine local = parent ? parent->LocalToWorld().Inverse() * world : world;
        SetSize(size);
        SetLocalPosition(local.origin);
        // The angle is read from the y axis: (-1, 0) gives atan2(1, 0), 90 degrees. A mirrored
        // transform has a negative determinant, which goes into the sign of the x scale.
        SetRotation(std::atan2(-local.yAxis.x, local.yAxis.y) * 180 / kPi);
        SetRotationY(0);
        SetScale({std::copysign(local.xAxis.Length(), local.Determinant()), local.yAxis.Length()});
    }
    UpdateActivity();
    InvalidateLayout();
    RequestDraw();
    if (!IsAssembling()) SynchroniseTree();
}

int Node::SiblingIndex() const
{
    const Siblings& siblings = GetSiblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    Siblings& siblings = GetSiblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Node> self = Detach();
    // The index counts places after the removal: moving A to 1 in A, B, C leaves B, C and then
    // gives B, A, C.
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(GetSiblings().size()));
}

void Node::SetActive(bool isActive)
{
    if (std::exchange(m_isActive, isActive) == isActive) return;
    // RequestDraw does nothing on an inactive node, so this call serves hiding and the one after
    // UpdateActivity serves showing.
    RequestDraw();
    UpdateActivity();
    RequestDraw();
    InvalidateLayout();
    if (!IsAssembling()) SynchroniseTree();
}

void Node::Destroy()
{
    if (std::exchange(m_isDoomed, true)) return;
    InvalidateLayout();
    Scene::S().DestroyLater(*this);
}

void Node::DestroyChildren()
{
    for (const auto& child : m_children)
        child->Destroy();
}

LayoutHints& Node::EditHints()
{
    InvalidateLayout();
    return m_hints;
}

void Node::InvalidateLayout()
{
    for (Node* node = this; node; node = node->m_parent)
        node->m_isLayoutDirty = true;
}

void Node::RequestDraw() const
{
    if (m_isActiveInTree) App().RequestDraw();
}

Node::Assembly::~Assembly()
{
    --m_node.m_assemblies;
    if (!m_node.IsAssembling()) m_node.SynchroniseTree();
}

void Node::ThrowMissing(const std::type_info& type) const
{
    throw Error("MissingComponent", fmt::format("{} has no {}", Path(), TypeName(type)));
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    // The reference is to the component itself, so it holds even if OnAttach adds more and the
    // vector grows.
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_node = this;
    InvalidateLayout();
    RequestDraw();
    attached.OnAttach();
    if (!IsAssembling()) attached.Synchronise();
    return attached;
}

Node::Siblings& Node::GetSiblings() const
{
    return m_parent ? m_parent->m_children : Scene::S().m_roots;
}

std::unique_ptr<Node> Node::Detach()
{
    RequestDraw();
    InvalidateLayout();
    Siblings& siblings = GetSiblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::UpdateActivity()
{
    const bool isActiveInTree = m_isActive && (!m_parent || m_parent->m_isActiveInTree);
    // An unchanged result ends the descent, since descendants depend on this node only through
    // this flag.
    if (std::exchange(m_isActiveInTree, isActiveInTree) == isActiveInTree) return;
    for (const auto& child : m_children)
        child->UpdateActivity();
}

void Node::SynchroniseTree()
{
    // Hooks add and move nodes and components, but free none before the end of the frame.
    for (Node* child : Children())
        if (child->m_assemblies == 0) child->SynchroniseTree();
    // Indexed because a hook may add components, which would invalidate iterators.
    for (size_t i = 0; i < m_components.size(); ++i) // NOLINT(modernize-loop-convert)
        m_components[i]->Synchronise();
}

} // namespace Engine
