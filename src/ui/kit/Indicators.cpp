/*
 * Composes bars, badges and dots from plain shapes and labels, with the pinned ones offset inwards
 * from the top-right corner.
 */
#include "ui/kit/Indicators.h"

namespace Palwick {

namespace {

constexpr float kBadgeHeight = 34;
constexpr float kDotSize = 16;
constexpr float kIconShare = 0.64f;

} // namespace

View BarFill(Color color)
{
    // The horizontal fill mode lets a fill amount uncover the bar without changing its size.
    return Shape(color, Corner::Round).Fill().Set<Image>([](Image& fill) { fill.SetFill(Image::Fill::Horizontal); });
}

View ProgressBar(const View& fill, float height)
{
    // The fill is captured by value, since this step runs on the built node, after the caller's
    // view may be gone. It must carry an Image, which the slider takes as its moving part.
    return Shape(Colors::Track, Corner::Round).Height(height).Do([fill](Node& node) {
        Slider& slider = node.Add<Slider>();
        slider.SetInteractable(false);
        slider.SetParts(fill.BuildIn(node).Get<Image>());
    });
}

View Badge(std::string text, Color color)
{
    return Row(0, Caption(std::move(text)).Tint(Colors::Card))
        .Padding({Space::Small + Space::Tight * 2, 0})
        .Height(kBadgeHeight)
        .Backed(color, Corner::Round);
}

View IconBadge(std::string icon, Color color, float size)
{
    // The icon takes 0.64 of the disc: 40 gives an icon of 25.6.
    return Box(Icon(std::move(icon), size * kIconShare, Colors::Card)).Size(size).Backed(color, Corner::Round);
}

View CountBadge(std::string text)
{
    return Badge(std::move(text)).At(Anchor::TopRight, {-Space::Small, -Space::Small});
}

View RedDot()
{
    return Shape(Colors::Alert, Corner::Round).Size(kDotSize).At(Anchor::TopRight, {-Space::Small, -Space::Small});
}

} // namespace Palwick
