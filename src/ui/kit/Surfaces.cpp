/*
 * Builds the grounds for other views: cards and wells for rows, and the frames of dialogs and
 * pages. Both Dialog forms go through Panel, which ends in Stage, so every dialog gets the scrim,
 * the fixed width and the node name used for pop-up animation. Page has its own opaque ground
 * instead and keeps its content in a PageColumn.
 */
#include "ui/kit/Surfaces.h"

#include "ui/popups/Popup.h"
#include "ui/widgets/effects/ShadeColor.h"

namespace Palwick {

namespace {

constexpr float kPageBarHeight = 112;
/// Keeps a long title clear of the close button.
constexpr float kTitleInset = 44;
constexpr float kTitleHeight = 48;

View Panel(const Headline& title, const View& content, const std::vector<View>& corner, std::string_view emblem)
{
    // Without an emblem the title starts 40 below the edge. An emblem is centred on the edge, so
    // 120 / 2 = 60 of it reaches into the panel, and 16 more make 76.
    const float top = emblem.empty() ? Space::Huge : Space::Medium + IconSize::Emblem / 2;
    // The title floats over the room left for it, so that it is drawn after the content and no rays lie across it.
    const View head =
        Row(0, title.view).Padding({Space::Large + kTitleInset, 0}).Height(kTitleHeight).DockTop({0, top, 0, 0});
    View panel =
        Column(0, content, head, corner)
            .Padding({Space::Large, top + kTitleHeight + Space::Large, Space::Large, Space::Large + Space::Small})
            .Backed(Colors::Card, Corner::Dialog)
            .BlocksTouches();
    if (!emblem.empty()) panel = panel.Holding(Motif(emblem, IconSize::Emblem).Named("Emblem").At(Anchor::Top));
    return Stage(panel);
}

} // namespace

View Card(const View& view)
{
    return view.Do([](Node& node) {
        Image& face = node.Add<Image>();
        face.SetColor(Colors::Card);
        face.SetCornerRadius(Corner::Card);
        face.SetShadow(kSoftShadow);
    });
}

View Well(const View& view)
{
    return view.Backed(Colors::Page, Corner::Card);
}

View Divider()
{
    return Shape(Colors::Track).Height(Space::Tight);
}

View Scrim()
{
    return Shape(Colors::Scrim).Named("Scrim").Fill().BlocksTouches();
}

View Gradient(Color top, Color bottom)
{
    return Shape(kWhite).Fill().Do([=](Node& node) { node.Add<ShadeColor>().SetColor(top, bottom); });
}

View PageColumn(const View& view, float top, float bottom)
{
    return view.Fill().Do([=](Node& node) {
        // Replaces the sideways stretch set by Fill: both anchors lie on the vertical middle line,
        // so the offsets of 320 to either side make the width, while the height still follows the
        // parent.
        node.SetAnchors(Anchor::Bottom, Anchor::Top);
        node.EditHints().width = kPageWidth;
        node.SetOffsets({-kPageWidth / 2, bottom}, {kPageWidth / 2, -top});
    });
}

View Dialog(const Headline& title, const View& closeButton, const View& content, std::string_view emblem)
{
    return Panel(title, content, {closeButton}, emblem);
}

View Dialog(const Headline& title, const View& content, std::string_view emblem)
{
    return Panel(title, content, {}, emblem);
}

View Stage(const View& content)
{
    // The name replaces whatever name the content had, so bind to a field rather than look the
    // content up by its own name.
    return Box(Scrim(), content.Named(Popup::kAnimContainer).Width(kDialogWidth));
}

View Page(const Headline& title, const View& backButton, const View& content, const std::vector<View>& trailing)
{
    const View bar = Row(Space::Medium, backButton, LeftAligned(title.view).Grow(), trailing)
                         .Padding({Space::Margin, 0})
                         .Height(kPageBarHeight);
    // The ground fills the whole parent, not just the column, so on a wide screen the sides are
    // covered and take no touches through.
    return Box(Shape(Colors::Page).Fill().BlocksTouches(), PageColumn(Column(0, bar, content.Grow())));
}

} // namespace Palwick
