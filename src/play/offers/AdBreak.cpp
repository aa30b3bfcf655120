/*
 * Counts the seconds of a visit to a picture and, when a tap finishes a colour, puts up the coin
 * offer if a placement fits. `Start` rewinds the count and may run it at once for a picture
 * already begun; otherwise the first tapped fill runs it. After an offer the state stays
 * `Awarded`, so no other comes until the next `Start`.
 */
#include "play/offers/AdBreak.h"

#include "content/level/LevelInfo.h"
#include "framework/config/RynGameConfig.h"
#include "framework/time/Timer.h"
#include "platform/ads/ADMgr.h"
#include "play/palette/ColorList.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

struct Slot {
    int adId;
    int afterSeconds;
};

constexpr Slot kSlots[] = {{51, 180}, {50, 210}};
constexpr int kLeastFinishedColors = 3;
constexpr int kCoins = 10;

} // namespace

std::optional<int> AdBreak::ChoosePlacement(Moment moment, const std::function<bool(int)>& mayShow)
{
    // At least three colours must be finished and one still open: of 8 colours, 3 to 7 finished
    // will pass.
    if (moment.finishedColors < kLeastFinishedColors || moment.finishedColors >= moment.allColors) return {};
    // The order is the priority, and the limit itself is too early: at 180 seconds nothing fits,
    // at 200 just 51, and from 211 on 50 steps in when 51 may not show.
    for (const Slot& slot : kSlots)
        if (moment.seconds > slot.afterSeconds && mayShow(slot.adId)) return slot.adId;
    return {};
}

void AdBreak::Start(LevelInfo& picture)
{
    Stop();
    m_state = State::None;
    m_seconds = 0;
    if (picture.IsGameHasProgress() && RynGameConfig::IsOpenADBreakAward()) Open();
}

void AdBreak::Stop()
{
    Timer::Stop(m_timer);
}

void AdBreak::Open()
{
    m_state = State::Open;
    m_timer = Timer::S().Post2Scale({this, [this](int tick) { m_seconds = tick; }}, 1, Timer::kForever);
}

void AdBreak::OnTapFill(LevelInfo& picture, const ColorList& palette)
{
    if (m_state == State::None) Open();
    if (m_state != State::Open || !picture.IsColorComplete(palette.SelectedColorIndex())) return;
    if (!RynGameConfig::IsOpenADBreakAward()) return;

    const Moment moment{m_seconds, palette.GetCompletedColorNum(), picture.AllColorCount()};
    const auto adId = ChoosePlacement(moment, [](int id) { return ADMgr::S().AskForAnInterstitial(id); });
    if (!adId) return;
    UIManager::S().ShowPopup(eUIPopupClassName::ADBreakAwardPopup,
        {palette.GetCompletedMaxColorIndex(), moment.finishedColors, kCoins, *adId});
    m_state = State::Awarded;
    Stop();
}

} // namespace Palwick
