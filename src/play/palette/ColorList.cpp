/*
 * Shows the picture's colours as swatches, and keeps finished ones apart from those still to do.
 * Colours are known by index and swatches by place from the left; `m_order` translates between the
 * two, and a swatch is given whatever colour its place now has. When a colour is finished, the
 * order learns it at once, but the row keeps its old places while a copy of the swatch flies to
 * the end and the others close the gap. `Settle` then adopts the new order and redraws the row.
 */
#include "play/palette/ColorList.h"

#include "content/level/LevelFileData.h"
#include "content/level/LevelInfo.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "play/controller/GameManager.h"
#include "play/palette/ColorListItem.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

constexpr float kScrollTime = 0.2f;
constexpr float kSlideTime = 0.3f;
constexpr int kFewestSliding = 8;
/// Leaves as much room after the last swatch as before the first.
constexpr Insets kStripInsets{0, 0, 10, ColorList::kHeight - PaletteStrip::kHeight};

} // namespace

View ColorList::Layout()
{
    // clang-format off
    return Box(
        Divider().DockTop(),
        Box().Bind(m_cloneItems).Fill(kStripInsets),
        Box(Box().As("Swatches", m_itemContainer).Pin(Anchor::Left))
            .With<ScrollView>(Axis::Horizontal).Bind(m_scrollRect).Fill(kStripInsets))
    .Height(kHeight).Backed(Colors::Card).BlocksTouches();
    // clang-format on
}

void ColorList::Initialize()
{
    // The container scrolls inside the view, and the pool made next puts its swatches into it.
    m_scrollRect->SetContent(m_itemContainer);
    m_colorListItemPool.emplace(Make<ColorListItem>(), 1, m_itemContainer);
    EventSystem::S().Register(eGameMessage::AutoColoringTryClickColorItem, this, &ColorList::OnBrushWantsColor);
}

void ColorList::Setup(int selectedColorIndex)
{
    Clear();
    if (LevelInfo* picture = GameManager::S().LoadedPicture()) {
        // Comes before the refresh below, which reads the selection to decide which swatch stands
        // raised.
        SetSelection(selectedColorIndex);
        std::vector<PaletteOrder::ColorState> states;
        for (const Color32 color : picture->FileData()->colors) {
            // The size before the push is the index of the colour being added, so `m_colors` and
            // the order count alike from 0.
            const int index = static_cast<int>(m_colors.size());
            const bool isFinished = picture->IsColorComplete(index);
            states.push_back({isFinished, isFinished ? picture->ColorIndexToOrder(index) : -1});
            m_colors.push_back(Color::From(color));
            m_listColorListItems.emplace_back(m_colorListItemPool->GetObject<ColorListItem>());
        }
        m_order = PaletteOrder(states);
        // The width follows from the number of colours, so `m_colors` must be filled by now.
        m_itemContainer->SetSize({Strip().Width(), PaletteStrip::kHeight});
        RefreshColorListItem();
    }
    // Ends what is left of a swipe, which would carry the new row away from its left end.
    m_scrollRect->StopMovement();
    m_itemContainer->SetAnchoredX(0);
}

void ColorList::Clear()
{
    // Scrolling and sliding stop before the swatches go back to the pool; a late callback or tween
    // would otherwise act on a row that is gone. The selected index is left alone, but with an
    // empty order `HasSelectColorItem` finds nothing to colour.
    Tweens::Kill(*m_scrollRect);
    m_seqColorItemMove.Kill();
    m_order = {};
    m_colors.clear();
    m_listColorListItems.clear();
    m_colorListItemPool->ReturnAllObjectsToPool();
    for (Node* clone : m_cloneItems->Children())
        clone->SetActive(false);
    m_cloneItems->DestroyChildren();
}

PaletteStrip ColorList::Strip() const
{
    // Made anew on each call, so it follows the current width of the view and number of colours.
    return {.count = static_cast<int>(m_colors.size()), .viewWidth = m_scrollRect->GetNode().Size().x};
}

Tween ColorList::ScrollTo(float position)
{
    // A scroll that is replaced loses its callback too, so a selection that waited for it is not
    // made.
    Tweens::Kill(*m_scrollRect);
    m_scrollRect->StopMovement();
    return Tweens::Scroll(*m_scrollRect, {position, 1}, kScrollTime);
}

void ColorList::RefreshColorListItem()
{
    LevelInfo* picture = GameManager::S().LoadedPicture();
    if (!picture) return;
    // Positions are set outright below, and a slide still running would overwrite them.
    m_seqColorItemMove.Kill();
    for (int place = 0; place < std::ssize(m_listColorListItems); ++place) {
        const int color = m_order.Shown()[place];
        ColorListItem& item = *m_listColorListItems[place];
        // The number on a swatch is the index plus one: colour 0 is shown as 1.
        item.SetData(m_colors[color], color + 1, m_order.IsFinished(color), {this, &ColorList::OnColorListItemClicked});
        // The selected one is up already, on whichever swatch it was before.
        const bool isSelected = color == m_selectedColorIndex;
        item.GetNode().SetAnchoredPosition({PaletteStrip::SlotX(place), isSelected ? 0 : ColorListItem::ITEM_POS_Y});
        item.SetSelected(isSelected, false);
        item.SetProgress(picture->GetColorProgress(color), false);
    }
}

void ColorList::SetSelection(int colorIndex)
{
    GameManager& game = GameManager::S();
    // The game manager holds a second copy of the selection, and both must change together.
    m_selectedColorIndex = game.selectedColorIndex = colorIndex;
    if (colorIndex != -1) game.triggerSelectColorTip = true;
}

void ColorList::OnColorListItemClicked(int colorIndex)
{
    const std::optional<int> place = m_order.PlaceOf(colorIndex);
    LevelInfo* picture = GameManager::S().LoadedPicture();
    // A second click on the selected colour does nothing, nor does a colour without a place in the
    // row.
    if (colorIndex == m_selectedColorIndex || !place || !picture) return;
    if (const std::optional<int> previous = m_order.PlaceOf(m_selectedColorIndex))
        m_listColorListItems[*previous]->SetSelected(false, false);
    SetSelection(colorIndex);
    onColorSelected(colorIndex);

    m_listColorListItems[*place]->AnimeSetSelected();
    m_listColorListItems[*place]->SetProgress(picture->GetColorProgress(colorIndex), false);
    // The container moves left as the row scrolls, so an x of -200 means a scroll of 200. Without
    // a position the row can stay where it is.
    if (const auto position = Strip().ShowingNeighbours(*place, -m_itemContainer->AnchoredPosition().x))
        ScrollTo(*position);
}

void ColorList::SelectColorByRegion(int colorIndex)
{
    if (const std::optional<int> place = m_order.PlaceOf(colorIndex))
        TryCenterIndex(*place, {this, [this, colorIndex] { OnColorListItemClicked(colorIndex); }});
}

void ColorList::TryCenterIndex(int place, Action overCallback)
{
    const float position = Strip().Centring(place);
    // With no way to go there is nothing to wait for, so the callback runs at once.
    if (Approximately(position, Strip().PositionAt(-m_itemContainer->AnchoredPosition().x)))
        overCallback();
    else
        ScrollTo(position).Then(std::move(overCallback));
}

void ColorList::OnBrushWantsColor(const Args& message)
{
    const auto next = m_order.NextForBrush(GameManager::S().selectedColorIndex, message.GetOr<bool>(0));
    if (!next) return;
    // Back to the left end first, so that the click works out its scroll from there.
    m_itemContainer->SetAnchoredX(0);
    OnColorListItemClicked(*next);
}

void ColorList::CheckCompleted(int colorIndex, bool levelCompleted)
{
    LevelInfo* picture = GameManager::S().LoadedPicture();
    if (!picture) return;
    if (levelCompleted) {
        // The last fill finishes whatever is still open, and the row settles at once, without a
        // flight. The loop ends because each `Finish` takes a colour out of the unfinished ones.
        while (const std::optional<int> color = m_order.FirstUnfinished())
            m_order.Finish(*color);
        return Settle();
    }
    // A colour that is finished already stops here, so its completion is announced and animated
    // only once. Past this line the colour is sure to have a place.
    if (!m_order.IsUnfinished(colorIndex)) return;
    if (picture->IsColorComplete(colorIndex)) {
        // Sent before the order changes, so whoever handles it at once still finds the colour
        // among the unfinished.
        EventSystem::S().Send(eGameMessage::LevelColorCompleted, {colorIndex});
        MoveToEnd(colorIndex);
    } else {
        m_listColorListItems[*m_order.PlaceOf(colorIndex)]->SetProgress(picture->GetColorProgress(colorIndex), true);
    }
}

void ColorList::MoveToEnd(int colorIndex)
{
    // The gap to close is where the swatch stands now, so the place is read before the colour is
    // marked finished.
    const int place = *m_order.PlaceOf(colorIndex);
    Node& swatch = m_listColorListItems[place]->GetNode();
    m_order.Finish(colorIndex);

    auto& copy = Make<ColorListItem>().BuildIn(m_cloneItems).Get<ColorListItem>();
    copy.SetData(m_colors[colorIndex], colorIndex + 1, false, {});
    copy.SetProgress(1, false);
    copy.DisableImageUp();
    copy.GetNode().SetName("FinishedColor");
    // The copy has another parent than the swatch, so they are matched in world coordinates.
    copy.GetNode().SetWorldPosition(swatch.WorldPosition());
    // Shrunk to nothing but kept in the row, which leaves the gap that `CloseGap` fills.
    swatch.SetScale(0);
    copy.AnimeCompeleted(m_listColorListItems.back()->GetNode(), Strip().viewWidth,
        {this, [this, place] { CloseGap(place); }}, {this, &ColorList::Settle});
}

/// Only those that can be in view slide; the rest take their places when the order settles.
void ColorList::CloseGap(int place)
{
    const int inView = static_cast<int>(std::ceil(Strip().viewWidth / PaletteStrip::kSlotWidth));
    // With a gap at place 2, 6 swatches in view and 20 in all, the minimum of 8 applies: the end
    // is 2 + 1 + 8 = 11, and places 3 to 10 slide. Near the end of the row the count cuts this
    // short.
    const int end = std::min(place + 1 + std::max(inView, kFewestSliding), Strip().count);
    // If another colour is finished during a slide, the slide starts afresh from wherever the
    // swatches are, towards targets that allow for both.
    m_seqColorItemMove.Kill();
    m_seqColorItemMove = Sequence(*this);
    for (int i = place + 1; i < end; ++i) {
        // The shown order still has the old places, while the target is where the colour will
        // stand once settled. All moves are inserted at time 0, so they run together.
        const float x = PaletteStrip::SlotX(m_order.TargetPlaceOf(m_order.Shown()[i]));
        m_seqColorItemMove.Insert(0, Tweens::MoveAnchoredX(m_listColorListItems[i], x, kSlideTime));
    }
}

void ColorList::Settle()
{
    // Must come before the refresh, which gives out colours by the shown order; the other way
    // round the old row would be drawn again.
    m_order.Settle();
    RefreshColorListItem();
}

} // namespace Palwick
