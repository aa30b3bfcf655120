/*
 * Shows the selected frame and the new-item dot on the bag's button. OnCreate only registers for
 * the events that redraw each part, so the owner calls Refresh for the first drawing.
 */
#include "rewards/bag/BagButton.h"

#include "content/art/ResMgr.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "rewards/bag/BagArt.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/effects/ShadeColor.h"

namespace Palwick {

namespace {

constexpr float kDefaultFrameSize = 58;
constexpr float kFrameSize = 55;

} // namespace

View BagButton::Layout()
{
    // clang-format off
    return Tappable(Card(Box(
        Motif("palette", IconSize::Small),
        Picture().With<ShadeColor>().As("ImgFrame", m_imgFrame),
        RedDot().As("ImgNew", m_imgNew).Hidden())))
        .Size(kTouchSize);
    // clang-format on
}

void BagButton::OnCreate()
{
    EventSystem::S().Register(ePropertyMessage::ChangeFrame, this, &BagButton::RefreshFrame);
    EventSystem::S().Register(ePropertyMessage::RefreshBagButtonNew, this, &BagButton::RefreshNew);
}

void BagButton::Refresh()
{
    RefreshFrame();
    RefreshNew();
}

void BagButton::RefreshFrame()
{
    const BagItem* frame = DataManager::S().GetSelectedBagFrame();
    // With no frame selected, the picture stays as it was.
    if (!frame) return;
    ShowFrame(*m_imgFrame, ResMgr::S().GetGameFrameSmall(frame->IconResName()), frame->index);
    // The default frame is drawn slightly larger, at 58 against 55, and the size is set on each
    // refresh because the same image node serves all frames.
    const float side = frame->index == BagItem::kDefaultFrame ? kDefaultFrameSize : kFrameSize;
    m_imgFrame->GetNode().SetSize({side, side});
}

void BagButton::RefreshNew()
{
    m_imgNew->SetActive(DataManager::S().GetBagHasNew());
}

} // namespace Palwick
