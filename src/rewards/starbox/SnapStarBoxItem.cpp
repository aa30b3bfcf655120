#include "rewards/starbox/SnapStarBoxItem.h"

#include "engine/anim/Tweens.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "rewards/starbox/StarBoxDisplayPopup.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

View SnapStarBoxItem::Layout()
{
    // clang-format off
    return Tappable(
        Column(Space::Tight,
            Motif("chest", kTouchSize).Holding(Motif("chest_lid", kTouchSize)).Bind(m_goBox),
            ProgressBar(BarFill(Colors::Gold)).Bind(m_slider),
            Caption("").Bind(m_text)))
        .OnClick(this, &SnapStarBoxItem::OpenStarBox);
    // clang-format on
}

void SnapStarBoxItem::OnStart()
{
    EventSystem::S().Register(eGameMessage::RefreshMainUIStarBox, this, &SnapStarBoxItem::RefreshStarBox);
    RefreshStarBox();
}

void SnapStarBoxItem::RefreshStarBox()
{
    ShowStarProgress(*m_slider, *m_text);
}

void SnapStarBoxItem::OpenStarBox()
{
    if (StarBoxes::starNewCount.Get() < StarBoxes::GetStarBoxOpenStar()) {
        UIManager::S().ShowPopup(eUIPopupClassName::StarBoxDisplay);
        return;
    }
    DataManager& data = DataManager::S();
    data.SetHistoryGameData();
    data.ClearAwardGameData();
    StarBoxes::OpenStarNewBox();
    m_block.emplace();
    Tweens::PunchRotation(m_goBox, 12, 0.5f).Then(this, [this] {
        m_block.reset();
        const auto closed = [](bool, const Args&) { EventSystem::S().Send(eGameMessage::RefreshMainUIStarBox); };
        UIManager::S().ShowPopup(eUIPopupClassName::StarBoxReward, {m_goBox}, {this, closed});
    });
}

} // namespace Palwick
