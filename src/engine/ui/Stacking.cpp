/*
 * Flattens node trees into a list of placements in drawing order, each with its transform to
 * pixels, clip, alpha and depth. The walk goes depth first, parent before children, and hands each
 * child a copy of its parent's state, so what a component changes reaches its subtree but not its
 * siblings. A final sort by layer and order lifts subtrees out of tree order.
 */
#include "engine/ui/Stacking.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Mask.h"

namespace Engine {

namespace {

class Stacker {
public:
    explicit Stacker(PixelSize pixels) : m_bounds(Rect::Between({}, pixels.AsVec2())) {}

    void AddRoot(Node& root, const Affine& toPixels)
    {
        Add({.node = &root, .toPixels = toPixels, .clip = m_bounds, .rootDensity = toPixels.yAxis.Length()});
    }

    std::vector<Placement> TakeSorted()
    {
        const auto depth = [](const Placement& placement) { return std::pair(placement.layer, placement.order); };
        // Stable, so equal depths keep tree order; the check spares the sort when nothing is out
        // of place.
        if (!std::ranges::is_sorted(m_stack, {}, depth)) std::ranges::stable_sort(m_stack, {}, depth);
        return std::move(m_stack);
    }

private:
    void Add(Placement placement)
    {
        const Node& node = *placement.node;
        bool isMasking = false;
        for (const auto& component : node.Components()) {
            if (!component->IsEnabled()) continue;
            if (const auto* group = Exactly<Group>(*component)) Apply(*group, placement);
            if (const auto* sorting = Exactly<Sorting>(*component)) Apply(*sorting, placement);
            if (Exactly<Mask>(*component)) isMasking = true;
        }
        // Stacked before the clip is narrowed, so a mask cuts what is below it but not its own
        // node. As the narrowing waits for the loop's end, a `Sorting` on the same node cannot
        // undo it, whichever comes first.
        m_stack.push_back(placement);

        if (isMasking) placement.clip = placement.clip.Intersection(placement.toPixels.Bounds(node.LocalRect()));
        // Kept apart because the loop overwrites the placement's own; otherwise each child would
        // build on the transform of the one before.
        const Affine toPixels = placement.toPixels;
        for (int index = 0; index < node.ChildCount(); ++index) {
            placement.node = &node.Child(index);
            if (!placement.node->IsActive()) continue;
            placement.toPixels = toPixels * placement.node->LocalToParent();
            Add(placement);
        }
    }

    /// Several times quicker than a `dynamic_cast`, and asked of every component in every frame.
    template <class T>
    requires std::is_final_v<T>
    static const T* Exactly(const Component& component)
    {
        return typeid(component) == typeid(T) ? static_cast<const T*>(&component) : nullptr;
    }

    static void Apply(const Group& group, Placement& placement)
    {
        // A group of 0.5 under an alpha of 0.5 gives 0.25, or 0.5 when it ignores its parents.
        placement.alpha = group.Alpha() * (group.IgnoresParents() ? 1 : placement.alpha);
        placement.blocksTouches = group.BlocksTouches() && (group.IgnoresParents() || placement.blocksTouches);
    }

    void Apply(const Sorting& sorting, Placement& placement) const
    {
        placement.layer = sorting.GetLayer();
        placement.order = sorting.Order();
        placement.clip = m_bounds;
    }

    Rect m_bounds;
    std::vector<Placement> m_stack;
};

} // namespace

std::vector<Placement> StackScreen(PixelSize pixels)
{
    const Vec2 size = pixels.AsVec2();
    const float scale = size.y / kWorldHeight;
    const Affine worldToPixels{{scale, 0}, {0, scale}, size / 2};
    Stacker stacker(pixels);
    for (Node* root : Scene::S().Roots()) {
        const Canvas* canvas = root->Find<Canvas>();
        if (canvas && canvas->IsEnabled() && root->IsActive())
            stacker.AddRoot(*root, worldToPixels * root->LocalToParent());
    }
    return stacker.TakeSorted();
}

std::vector<Placement> StackSubtree(Node& top, PixelSize pixels)
{
    const Rect rect = top.LocalRect();
    if (rect.IsEmpty()) return {};
    const Vec2 scale(pixels.AsVec2().x / rect.width, pixels.AsVec2().y / rect.height);
    Stacker stacker(pixels);
    // The rectangle's minimum lands on pixel 0: from -50 to 50 across 200 pixels, the scale is 2
    // and the offset 100.
    stacker.AddRoot(top, {{scale.x, 0}, {0, scale.y}, -rect.Min() * scale});
    return stacker.TakeSorted();
}

} // namespace Engine
