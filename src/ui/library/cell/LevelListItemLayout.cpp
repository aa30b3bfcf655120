#include "framework/lists/UGridListView.h"
#include "platform/bridge/NimJni.h"
#include "ui/kit/Kit.h"
#include "ui/library/cell/LevelListItem.h"
#include "ui/library/cell/LevelListItemView.h"
#include "ui/sound/ButtonSound.h"
#include "ui/widgets/effects/ShadeColor.h"

namespace Palwick {

namespace {

constexpr int kColumns = 2;
constexpr float kGap = kPageWidth - 2 * Space::Margin - kColumns * LevelListItem::kSize;
constexpr Vec2 kMarkInset{10, 10};
/// A frame reaches a little past the thumbnail, whose soft edge would otherwise show through the frame's own.
constexpr float kFrameOverlap = 1;

View Mark(const View& badge, Vec2 corner)
{
    return badge.Pin(corner, kMarkInset).Hidden();
}

} // namespace

View LevelListItem::Grid(float headHeight)
{
    const ListOptions options{.spacing = {kGap, kGap},
        .padding = {Space::Margin, -headHeight},
        .lastPadding = {0, Space::Margin},
        .maxRow = kColumns};
    return Make<UGridListView>(Make<LevelListItem>(), options);
}

View LevelListItem::Layout()
{
    // clang-format off
    const View debugText = Box(Note("").As("TextDebug", m_textDebug).Fill())
        .Height(kTouchSize).DockBottom().Backed(Colors::Faint.WithAlpha(0.8f));

    // The waiting sign holds still: without a network it may stay for good, and a still list draws no frames.
    // The thumbnail takes the blank card's place instead of covering it, so a scroll fills each pixel once.
    return Box(
        Card(Box(Icon("image", IconSize::Large, Colors::Track))).As("LoadingIndicator", m_goLoadingIndicator).Fill().Hidden(),
        Picture().Rounded(Corner::Card).Shadowed(kSoftShadow).As("RawImageIcon", m_rawImageIcon).Fill().Hidden(),
        Picture().With<ShadeColor>().As("ImageFrame", m_imageFrame).Fill(-kFrameOverlap).Hidden(),
        Mark(IconBadge("check", Colors::Green), Anchor::BottomRight).As("CompletedIndicator", m_goCompletedIndicator),
        Mark(IconBadge("palette", Colors::Accent), Anchor::BottomRight).As("PlayedIndicator", m_goPlayedIndicator),
        Mark(Badge(Term("NewPicture")), Anchor::TopLeft).As("NewIndicator", m_goNewIndicator),
        Mark(IconBadge("lock", Colors::Gold), Anchor::TopRight).As("SpecialLocked", m_goSpecialLocked),
        Mark(IconBadge("lock_open", Colors::Gold), Anchor::TopRight).As("SpecialUnlocked", m_goSpecialUnlocked),
        NimJni::IsTestOn("test") ? std::vector{debugText} : std::vector<View>(),
        Shape(Colors::Ink, Corner::Card).As("ImageSelect", m_imageSelect).Fill().Hidden())
        .Size(kSize).OnClick(this, &LevelListItem::OnClickButtonMain).With<ButtonSound>().With<LevelListItemView>();
    // clang-format on
}

} // namespace Palwick
