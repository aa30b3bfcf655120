/*
 * Turns chains of calls into nodes. The modifiers wrap their work in a lambda and hand it to `Do`,
 * which returns a new view whose last step points back to the receiver's, so views are linked
 * lists that share their beginnings. No node is touched until `ApplyTo` runs the list, from the
 * oldest step to the newest. A later step therefore sees, and can override, what earlier ones did,
 * and one that looks up a component relies on it having been added by then.
 */
#include "engine/ui/View.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sorting.h"
#include "engine/ui/TouchArea.h"

namespace Engine {

/// Views share their steps, so adding to one copies nothing.
struct View::Step {
    void Run(Node& node) const
    {
        // Recursing first runs the steps in the order in which they were chained:
        // `.Width(10).Width(20)` ends at 20. The depth of the recursion is the number of steps.
        if (previous) previous->Run(node);
        action(node);
    }

    std::shared_ptr<const Step> previous;
    std::function<void(Node&)> action;
};

namespace {

void Float(Node& node, Vec2 anchorMin, Vec2 anchorMax)
{
    node.EditHints().isFloating = true;
    node.SetAnchors(anchorMin, anchorMax);
}

// The anchors span the parent's width, so the size delta is added to that width. Insets of 30 on
// the left and 10 on the right give a delta of -40, and moving the centre by (30 - 10) / 2 = 10
// leaves exactly those gaps. The height is kept as it was.
void Dock(Node& node, Vec2 edge, Insets insets, float y)
{
    Float(node, {0, edge.y}, {1, edge.y});
    node.SetPivot(edge);
    node.SetSizeDelta({-insets.Total().x, node.SizeDelta().y});
    node.SetAnchoredPosition({(insets.left - insets.right) / 2, y});
}

Image& AddShape(Node& node, Color color, float cornerRadius)
{
    Image& shape = node.Add<Image>();
    shape.SetColor(color);
    shape.SetCornerRadius(cornerRadius);
    return shape;
}

} // namespace

Node& View::BuildIn(AnyNode parent) const
{
    Node& node = parent->AddChild();
    ApplyTo(node);
    return node;
}

Node& View::BuildRoot() const
{
    Node& node = Scene::S().AddRoot({});
    ApplyTo(node);
    return node;
}

void View::ApplyTo(Node& node) const
{
    // Has to live until all the steps have run, including those that build children, since hooks
    // are held back until the whole tree stands.
    const Node::Assembly assembly(node);
    if (m_lastStep) m_lastStep->Run(node);
}

View View::Do(std::function<void(Node&)> step) const
{
    View view;
    // The receiver stays as it was, so `base.Width(10)` and `base.Width(20)` can both grow from
    // one `base`, and a result that is dropped has no effect.
    view.m_lastStep = std::make_shared<const Step>(Step{m_lastStep, std::move(step)});
    return view;
}

View View::WithChild(const View& child) const
{
    // The child is captured by value, so the caller's view may be gone by the time this runs; each
    // run builds another node from it.
    return Do([child](Node& node) { child.BuildIn(node); });
}

View View::WithChild(const std::vector<View>& children) const
{
    return Do([children](Node& node) {
        for (const View& child : children)
            child.BuildIn(node);
    });
}

View View::Named(std::string name) const
{
    return Do([name = std::move(name)](Node& node) { node.SetName(name); });
}

View View::Width(float width) const
{
    return Do([=](Node& node) {
        node.EditHints().width = width;
        // Only x changes, so `Width` and `Height` can be chained in either order.
        node.SetSizeDelta({width, node.SizeDelta().y});
    });
}

View View::Height(float height) const
{
    return Do([=](Node& node) {
        node.EditHints().height = height;
        node.SetSizeDelta({node.SizeDelta().x, height});
    });
}

View View::MaxWidth(float width) const
{
    return Do([=](Node& node) { node.EditHints().maxWidth = width; });
}

View View::Grow(float share) const
{
    return Do([=](Node& node) { node.EditHints().grow = share; });
}

View View::At(Vec2 anchor, Vec2 offset) const
{
    return Do([=](Node& node) {
        Float(node, anchor, anchor);
        node.SetAnchoredPosition(offset);
    });
}

View View::Pin(Vec2 anchor, Vec2 inset) const
{
    // Flips the inset at the far edges: at anchor (1, 0), an inset of (20, 10) becomes an offset
    // of (-20, 10).
    const Vec2 inwards(anchor.x > 0.5f ? -1 : 1, anchor.y > 0.5f ? -1 : 1);
    // With the pivot equal to the anchor, the node's corner lands on the parent's same corner.
    return Pivot(anchor).At(anchor, inset * inwards);
}

View View::Fill(Insets insets) const
{
    return Do([=](Node& node) {
        node.EditHints().isFloating = true;
        node.Stretch(insets);
    });
}

View View::DockTop(Insets insets) const
{
    // Y grows upwards, so the top inset is negated to move the node down; `insets.bottom` plays no
    // part here.
    return Do([=](Node& node) { Dock(node, Anchor::Top, insets, -insets.top); });
}

View View::DockBottom(Insets insets) const
{
    return Do([=](Node& node) { Dock(node, Anchor::Bottom, insets, insets.bottom); });
}

View View::Pivot(Vec2 pivot) const
{
    return Do([=](Node& node) { node.SetPivot(pivot); });
}

View View::Scaled(float scale) const
{
    return Do([=](Node& node) { node.SetScale(scale); });
}

View View::Rotated(float degrees) const
{
    return Do([=](Node& node) { node.SetRotation(degrees); });
}

View View::Padding(Insets padding) const
{
    // `Get` is used and not `GetOrAdd`, so the layout group has to come from an earlier step, such
    // as the one in `Line`.
    return Do([=](Node& node) { node.Get<LayoutGroup>().SetPadding(padding); });
}

View View::Aligned(Align across) const
{
    return Do([=](Node& node) { node.Get<LayoutGroup>().SetAlign(across); });
}

View View::Justified(Align along) const
{
    return Do([=](Node& node) { node.Get<LayoutGroup>().SetJustify(along); });
}

View View::KeepingGaps() const
{
    return Do([](Node& node) { node.Get<LayoutGroup>().SetKeepsGaps(true); });
}

View View::Backed(Color color, float cornerRadius) const
{
    return Do([=](Node& node) { AddShape(node, color, cornerRadius); });
}

View View::Outlined(Color color, float width, float cornerRadius) const
{
    return Do([=](Node& node) { AddShape(node, color, cornerRadius).SetOutlineWidth(width); });
}

View View::Rounded(float cornerRadius) const
{
    // The image is looked up when the step runs, on the node or below it. Chained before `Backed`,
    // this would miss that shape and could change a child's image instead.
    return Set<Image>([=](Image& image) { image.SetCornerRadius(cornerRadius); });
}

View View::Shadowed(const Shadow& shadow) const
{
    return Set<Image>([=](Image& image) { image.SetShadow(shadow); });
}

View View::Tint(Color color) const
{
    return Set<Graphic>([=](Graphic& graphic) { graphic.SetColor(color); });
}

View View::Alpha(float alpha) const
{
    // Reuses the node's group, so a second `Alpha` replaces the first and does not multiply with
    // it.
    return Do([=](Node& node) { node.GetOrAdd<Group>().SetAlpha(alpha); });
}

View View::Clipped() const
{
    return With<Mask>();
}

View View::Sorted(Layer layer, int order) const
{
    return Do([=](Node& node) {
        Sorting& sorting = node.GetOrAdd<Sorting>();
        sorting.SetLayer(layer);
        sorting.SetOrder(order);
    });
}

View View::Hidden() const
{
    return Do([](Node& node) { node.SetActive(false); });
}

View View::BlocksTouches() const
{
    return Do([](Node& node) { node.GetOrAdd<TouchArea>(); });
}

View View::OnClick(Action action) const
{
    // Listeners add up: chaining this twice makes one click run both actions. Each node built from
    // the view gets its own copy of the action.
    return Do([action = std::move(action)](Node& node) { node.GetOrAdd<Button>().clicked.Add(action); });
}

} // namespace Engine
