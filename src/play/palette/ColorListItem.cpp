/*
 * Stacks discs, rings and a number into one swatch and switches them between its states. Layout
 * binds the parts, SetData fills them in and records m_isCompleted, and SetSelected reads that
 * flag, so the data has to be set before the selection. The widget's own node carries the position
 * and the clicks, while m_goRoot inside it carries the scale. Completion runs as a timed routine
 * that ends by destroying the node, with two callbacks telling the caller when to change the row.
 */
#include "play/palette/ColorListItem.h"

#include "engine/anim/Tweens.h"
#include "play/palette/PaletteStrip.h"
#include "ui/kit/Kit.h"
#include "ui/sound/ButtonSound.h"

namespace Palwick {
namespace {

constexpr float kDiscSize = 86;
// Twelve more than the disc, so a rim of six units shows around it.
constexpr float kHaloSize = 98;
constexpr float kMarkSize = 62;
constexpr float kRingWidth = 7;
constexpr float kNumberScale = 0.76f;
constexpr float kRestingScale = 0.75f;
constexpr float kRingAlpha = 100.0f / 255;
constexpr float kHaloAlpha = 0.47f;
/// Keeps a white swatch from vanishing on the white panel.
constexpr Color kRim = Colors::Ink.WithAlpha(0.1f);

constexpr float kMoveTime = 0.3f;
constexpr float kRingTime = 0.2f;
constexpr float kDropTime = 0.2f;
constexpr float kFlightHeight = 90;
/// A swatch this near the last one is the last one.
constexpr float kSamePlace = 10;

View Disc(float size)
{
    return Shape(kWhite, Corner::Round).Size(size);
}

View Ring(float size, float width)
{
    return Disc(size).Set<Image>([width](Image& ring) { ring.SetOutlineWidth(width); });
}

// A radial fill lets SetFillAmount and Tweens::Fill draw a part of the shape, which serves both
// the progress ring and the tick's disc.
View Radial(const View& shape)
{
    return shape.Set<Image>([](Image& image) { image.SetFill(Image::Fill::Radial); });
}

} // namespace

// Scaling m_goRoot leaves the outer box at the slot's width, so a resting swatch at 0.75 takes as
// much of the row as a raised one. m_imageBg starts hidden and is first needed by TickOff.
View ColorListItem::Layout()
{
    // clang-format off
    return Box(
        Box(
            Disc(kHaloSize).Bind(m_imageUpBg),
            Disc(kDiscSize).Bind(m_imageBgFrame).Holding(Ring(kDiscSize, Space::Tight).Tint(kRim)),
            Disc(kDiscSize).Bind(m_imageBg).Hidden(),
            Ring(kDiscSize, kLineWidth).Bind(m_imageSucFrame),
            Radial(Ring(kDiscSize - Space::Small, kRingWidth)).As("ImageFrame", m_imageFrame),
            Radial(Disc(kMarkSize)).As("Completed", m_goCompeleted).Holding(Icon("check").Bind(m_tick)),
            Box(Heading("").As("TextNumber", m_textNumber).Fill()).Size(kDiscSize).Scaled(kNumberScale))
        .Bind(m_goRoot))
    .Size(PaletteStrip::kSlotWidth).At(Anchor::Left)
    .OnClick(this, [this] { m_onItemClicked(m_nIndex); }).With<ButtonSound>().Bind(m_buttonMain);
    // clang-format on
}

void ColorListItem::SetData(Color color, int number, bool isCompleted, Delegate<void(int)> onItemClicked)
{
    m_nIndex = number - 1;
    m_onItemClicked = std::move(onItemClicked);
    m_isCompleted = isCompleted;

    // Pure yellow weighs (0.299 + 0.578) * 255, about 224, which reaches 192 and gets black. Pure
    // green comes to about 147 and gets white.
    const Color contrast = IsLightColor(color) ? kBlack : kWhite;
    m_imageBgFrame->SetColor(color);
    m_goCompeleted->SetColor(color);
    m_imageSucFrame->SetColor(color);
    // The halo keeps its present alpha, because SetSelected decides whether it can be seen.
    m_imageUpBg->SetColor(color.WithAlpha(m_imageUpBg->Alpha()));
    m_textNumber->SetColor(contrast);
    m_tick->SetColor(contrast);
    m_imageFrame->SetColor(contrast.WithAlpha(kRingAlpha));

    ShowNumber(number);
    m_imageBgFrame->SetActive(!isCompleted);
    m_imageSucFrame->SetActive(isCompleted);
    DisableUI(isCompleted);
    GetNode().SetScale(1);
}

void ColorListItem::ShowNumber(int number)
{
    GetNode().SetName(fmt::format("Color{}", number));
    m_textNumber->SetNumber(number);
    // Three digits need the smaller font to fit the same disc: 99 is set at 50, 100 at 43.
    m_textNumber->SetFontSize(number < 100 ? 50 : 43);
    m_textNumber->GetNode().SetOffsets({2, 0}, {-2, number < 10 ? -5 : 0});
}

void ColorListItem::DisableUI(bool isCompleted)
{
    m_buttonMain->SetInteractable(!isCompleted);
    m_textNumber->SetActive(!isCompleted);
    m_goCompeleted->SetActive(isCompleted);
}

void ColorListItem::DisableImageUp()
{
    m_imageUpBg->SetActive(false);
}

// Going to rest happens at once, while rising is tweened even when playAnimation is false; that
// flag only decides whether the scale jumps to 1 or is left for AnimeSetSelected. A completed
// swatch stays at rest although it is selected.
void ColorListItem::SetSelected(bool isSelected, bool playAnimation)
{
    // Tweens still running from an earlier selection would otherwise go on moving the swatch after
    // its resting values are set.
    m_selectTween.Kill();
    m_riseTween.Kill();
    Tweens::Kill(*m_imageUpBg);
    const bool isRaised = isSelected && !m_isCompleted;
    m_imageFrame->SetActive(isRaised);
    if (!isRaised) {
        m_goRoot->SetScale(kRestingScale);
        m_imageUpBg->SetAlpha(0);
        GetNode().SetAnchoredY(ITEM_POS_Y);
        return;
    }
    if (!playAnimation) m_goRoot->SetScale(1);
    m_riseTween = Tweens::MoveAnchoredY(*this, 0, kMoveTime);
    // The halo waits 0.15 s and fades in over the next 0.15 s, so it is complete just as the rise
    // ends.
    Tweens::Fade(*m_imageUpBg, kHaloAlpha, kMoveTime / 2).After(kMoveTime / 2);
}

void ColorListItem::AnimeSetSelected()
{
    SetSelected(true, true);
    // This has to follow SetSelected, which kills m_selectTween.
    if (!m_isCompleted) m_selectTween = Tweens::Scale(m_goRoot, 1, kMoveTime);
}

// The ring shows what is left, so a progress of 0.25 fills 0.75 of it. An earlier fill is killed
// first, or it would overwrite the new amount.
void ColorListItem::SetProgress(float progress, bool isAnimated)
{
    Tweens::Kill(*m_imageFrame);
    if (isAnimated)
        Tweens::Fill(*m_imageFrame, 1 - progress, kRingTime);
    else
        m_imageFrame->SetFillAmount(1 - progress);
}

void ColorListItem::AnimeCompeleted(Ref<Node> lastItem, float viewWidth, Action moveCallback, Action insertCallback)
{
    TickOff();
    StartRoutine(FlyToEnd(std::move(lastItem), viewWidth, std::move(moveCallback), std::move(insertCallback)));
}

// Changes the looks alone; m_isCompleted stays as SetData left it. The tick's disc sweeps in while
// the progress ring runs empty and a white disc grows from nothing.
void ColorListItem::TickOff()
{
    DisableUI(true);
    m_goCompeleted->SetFillAmount(0);
    Tweens::Fill(*m_goCompeleted, 1, kMoveTime);
    SetProgress(1, true);
    m_imageSucFrame->SetActive(true);
    m_imageBg->SetActive(true);
    m_imageBg->SetScale(0);
    Tweens::Scale(m_imageBg, 1, kMoveTime);
}

// The arguments are taken by value because the routine still needs them after its waits, when the
// caller has long returned.
Routine ColorListItem::FlyToEnd(Ref<Node> lastItem, float viewWidth, Action moveCallback, Action insertCallback)
{
    Node& node = GetNode();
    const auto lastPlace = [&] { return node.Parent()->ToLocal(lastItem->WorldPosition()); };
    const Vec2 start = node.LocalPosition();
    const Vec2 end = lastPlace();
    // Within 10 units there is no flight: moveCallback is skipped, and the node is destroyed and
    // insertCallback called without a wait.
    if (std::abs(end.x - start.x) >= kSamePlace) {
        Tweens::MoveAnchoredY(node, kFlightHeight, kMoveTime);
        Tweens::Scale(m_goRoot, kRestingScale, kMoveTime);
        co_await Seconds(kMoveTime);

        // The row may have been scrolled meanwhile. The last swatch is about to slide out of the end slot.
        const Vec2 slot = lastPlace();
        // With a view 400 wide, an end 800 or more to the right counts as too far. The swatch then
        // glides just 800, out of sight, and skips the drop.
        const bool isTooFar = end.x - start.x >= 2 * viewWidth;
        moveCallback();
        Tweens::MoveLocalX(node, isTooFar ? start.x + 2 * viewWidth : slot.x, kMoveTime);
        co_await Seconds(kMoveTime);

        if (!isTooFar) {
            // The place is measured again, since moveCallback may have shifted the row, and the
            // swatch lands one slot to the right of the last one.
            Tweens::MoveLocal(node, lastPlace() + Vec2(PaletteStrip::kSlotWidth, 0), kDropTime);
            co_await Seconds(kDropTime);
        }
    }
    node.Destroy();
    insertCallback();
}

} // namespace Palwick
