#include "engine/ui/LayoutPass.h"

#include "engine/core/LogStream.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

namespace {

/// Resizing marks a branch again, and a resize hook may change it further. What is left waits for the next frame.
constexpr int kMostRounds = 4;

void FitToContent(Node& node)
{
    const LayoutHints& hints = node.Hints();
    Measurable* content = hints.fitsContent ? node.Find<Measurable>() : nullptr;
    const bool fitsWidth = !hints.width && node.AnchorMin().x == node.AnchorMax().x;
    const bool fitsHeight = !hints.height && node.AnchorMin().y == node.AnchorMax().y;
    if (!content || !(fitsWidth || fitsHeight)) return;

    const float maxWidth = fitsWidth ? hints.maxWidth.value_or(kUnbounded) : node.Size().x;
    const Vec2 measured = content->Measure(maxWidth);
    Vec2 size = node.SizeDelta();
    if (fitsWidth) size.x = std::min(measured.x, maxWidth);
    if (fitsHeight) size.y = measured.y;
    node.SetSizeDelta(size);
}

} // namespace

void LayoutPass::ResolveScene()
{
    for (Node* root : Scene::S().Roots())
        if (root->IsActive()) Settle(*root);
}

void LayoutPass::Resolve(Node& node)
{
    // The way to an inactive node is opened for this call only, so it changes on the way in and on the way out.
    const bool isHidden = !node.IsActiveInTree();
    const Node* outer = std::exchange(m_wanted, &node);
    if (isHidden) node.InvalidateLayout();
    Settle(node.Root());
    if (isHidden) node.InvalidateLayout();
    m_wanted = outer;
}

bool LayoutPass::CountsAsActive(const Node& node) const
{
    return node.IsActive() || (m_wanted && m_wanted->IsInside(node));
}

void LayoutPass::Settle(Node& root)
{
    for (int round = 0; round < kMostRounds && root.IsLayoutDirty(); ++round) {
        Guarded([&] {
            FitToContent(root);
            LayOut(root);
        });
    }
}

void LayoutPass::LayOut(Node& node)
{
    node.MarkLaidOut();
    auto* arrangement = node.Find<Arrangement>();
    if (arrangement) arrangement->Arrange();

    const bool placesChildren = arrangement && arrangement->IsEnabled();
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.IsLayoutDirty() || !CountsAsActive(child)) continue;
        if (!placesChildren || child.Hints().isFloating) FitToContent(child);
        LayOut(child);
    }
}

void ResolveLayout(Node& node)
{
    LayoutPass::S().Resolve(node);
}

} // namespace Engine
