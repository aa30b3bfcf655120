#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutHints.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A named rectangle in the scene. It owns its children and its components; everything else holds a `Ref`.
///
/// The anchors are two points of the parent's rectangle, from (0, 0) at its bottom left to (1, 1). The node's size is
/// the distance between them plus its size delta, and its pivot lies at the anchored position from them. The local
/// position is the same pivot measured from the parent's pivot; the world position is in world units, of which ten
/// span the screen's height, from the screen's centre.
class Node final : public Object {
public:
    /// What stays as it is when a node moves to another parent.
    enum class Keep { Local, World };

    ~Node() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// "Canvas/GameScreen/ButtonBack".
    std::string Path() const;

    // The tree.
    Node* Parent() const { return m_parent; }
    Node& Root();
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int index) const { return *m_children.at(index); }
    /// A copy, so the loop over it may change the tree.
    std::vector<Node*> Children() const;
    Node& AddChild(std::string name = {});
    /// The descendant at a path of names, every level given.
    Node* FindChild(std::string_view path) const;
    bool IsInside(const Node& ancestor) const;
    /// Null makes it a root.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    /// Clamped. Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    bool IsActive() const { return m_isActive; }
    /// Active, and so are all its ancestors.
    bool IsActiveInTree() const { return m_isActiveInTree; }
    void SetActive(bool isActive);

    /// At the end of the frame, so the caller may go on using it.
    void Destroy();
    bool IsDoomed() const { return m_isDoomed; }
    void DestroyChildren();
    /// For a root: a scene change leaves it alone.
    void KeepAcrossScenes() { m_isKept = true; }

    // Components.
    template <class T, class... Params>
    T& Add(Params&&... params)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Params>(params)...)));
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Find() const
    {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Get() const
    {
        T* match = Find<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* match = Find<T>();
        return match ? *match : Add<T>();
    }

    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> matches;
        Collect(matches, false);
        return matches;
    }

    /// On this node and all below it, active or not, in tree order.
    template <class T>
    std::vector<T*> FindAllInTree() const
    {
        std::vector<T*> matches;
        Collect(matches, true);
        return matches;
    }

    template <class T>
    T* FindInTree() const
    {
        T* match = Find<T>();
        for (size_t i = 0; !match && i < m_children.size(); ++i)
            match = m_children[i]->FindInTree<T>();
        return match;
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* FindUpwards() const
    {
        T* match = Find<T>();
        return match || !m_parent ? match : m_parent->FindUpwards<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // The rectangle. A new node is empty, with its anchors and pivot at the centre.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return m_size; }
    /// Whatever the anchors are.
    void SetSize(Vec2 size);
    /// The bottom-left and top-right corners, each from its own anchor.
    Vec2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Follows the parent's edges.
    void Stretch(Insets insets = {});
    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const { return Rect::Between(-m_size * m_pivot, m_size - m_size * m_pivot); }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    // Position, scale and rotation.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, m_anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({m_anchoredPosition.x, y}); }
    Vec2 LocalPosition() const { return AnchorPoint() + m_anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    /// Degrees, anticlockwise.
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees);
    /// Degrees about the vertical axis, as a card is turned over.
    float RotationY() const { return m_rotationY; }
    void SetRotationY(float degrees);

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld() * local; }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse() * world; }

    // Layout and drawing.
    const LayoutHints& Hints() const { return m_hints; }
    LayoutHints& EditHints();
    /// Marks this node and its ancestors, so that the layout pass finds it and skips everything else.
    void InvalidateLayout();
    bool IsLayoutDirty() const { return m_isLayoutDirty; }
    void MarkLaidOut() { m_isLayoutDirty = false; }
    /// Asks for a frame, if this node can be seen.
    void RequestDraw() const;

    /// While one of these exists the hooks of the node's whole subtree wait, so that no component meets half a view.
    class Assembly {
    public:
        explicit Assembly(Node& node) : m_node(node) { ++node.m_assemblies; }
        Assembly(const Assembly&) = delete;
        ~Assembly();

    private:
        Node& m_node;
    };
    bool IsAssembling() const { return m_assemblies > 0 || (m_parent && m_parent->IsAssembling()); }

private:
    friend class Scene;
    using Siblings = std::vector<std::unique_ptr<Node>>;

    explicit Node(std::string name) : m_name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<T*>& matches, bool isDeep) const
    {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        for (size_t i = 0; isDeep && i < m_children.size(); ++i)
            m_children[i]->Collect(matches, true);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Component& Attach(std::unique_ptr<Component> component);
    Siblings& GetSiblings() const;
    std::unique_ptr<Node> Detach();
    void UpdateActivity();
    void SynchroniseTree();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void UpdateSize();

    template <class T>
    void SetVisibleProperty(T& property, T value);

    std::string m_name;
    Node* m_parent = nullptr;
    Siblings m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec2 m_anchorMin = Anchor::Center;
    Vec2 m_anchorMax = Anchor::Center;
    Vec2 m_pivot = Anchor::Center;
    Vec2 m_anchoredPosition;
    Vec2 m_sizeDelta;
    Vec2 m_size;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    float m_rotationY = 0;
    LayoutHints m_hints;

    int m_assemblies = 0;
    bool m_isActive = true;
    bool m_isActiveInTree = true;
    bool m_isLayoutDirty = true;
    bool m_isDoomed = false;
    bool m_isKept = false;
};

/// A parameter that takes a node however the caller happens to hold it: the node, a component on it, or a `Ref`.
class AnyNode {
public:
    AnyNode(Node& node) : m_node(node) {}
    AnyNode(const Component& component) : m_node(component.GetNode()) {}
    template <class T>
    AnyNode(const Ref<T>& ref) : AnyNode(*ref)
    {}

    Node& operator*() const { return m_node; }
    Node* operator->() const { return &m_node; }

private:
    Node& m_node;
};

} // namespace Engine
