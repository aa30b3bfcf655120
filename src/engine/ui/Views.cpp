/*
 * Assembles the basic views from `View` steps; lines, grids and labels start from
 * `FittingContent`, so their size follows what they hold.
 */
#include "engine/ui/Views.h"

#include "engine/ui/ScrollView.h"

namespace Engine {

namespace {

View FittingContent()
{
    return View().Do([](Node& node) { node.EditHints().fitsContent = true; });
}

} // namespace

View Line(Axis axis, float spacing)
{
    return FittingContent().With<LayoutGroup>(axis, spacing);
}

View Grid(int columns, Vec2 cellSize, Vec2 spacing, const std::vector<View>& cells)
{
    return FittingContent().With<GridLayout>(columns, cellSize, spacing).Holding(cells);
}

View Spacer()
{
    // The default share is 1, so two spacers in one row get equal parts of the spare room.
    return View().Grow();
}

View Label(std::string text, const TextStyle& style)
{
    return FittingContent().With<Text>(std::move(text), style);
}

View Shape(Color color, float cornerRadius)
{
    return View().Backed(color, cornerRadius);
}

View Picture(Ref<Texture> texture)
{
    return View().With<Image>(std::move(texture));
}

View Scroller(Axis axis, const View& content)
{
    return View().Clipped().Do([=](Node& node) {
        // Built inside the step, not with `Holding`, because the new node is needed below to be
        // anchored and handed to the `ScrollView`.
        Node& scrolled = content.BuildIn(node);
        scrolled.SetPivot(Anchor::TopLeft);
        if (axis == Axis::Vertical) {
            scrolled.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
            // A delta of 0 across the axis makes the content exactly as wide as the scroller; its
            // length along the axis is kept.
            scrolled.SetSizeDelta({0, scrolled.SizeDelta().y});
        } else {
            scrolled.SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
            scrolled.SetSizeDelta({scrolled.SizeDelta().x, 0});
        }
        node.Add<ScrollView>(axis).SetContent(scrolled);
    });
}

std::vector<View> Times(int count, const std::function<View(int index)>& make)
{
    std::vector<View> views;
    // A negative count gives no views; without the clamp it would turn into a huge size and
    // `reserve` would throw.
    views.reserve(std::max(count, 0));
    for (int index = 0; index < count; ++index)
        views.push_back(make(index));
    return views;
}

} // namespace Engine
