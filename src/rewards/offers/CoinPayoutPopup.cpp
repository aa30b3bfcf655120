/*
 * Gives a pop-up its own coin counter and ends it with a flight of coins. A derived pop-up wraps
 * its dialog in WithTopBar, slides the bar in, and calls FlyCoinsAndClose once the coins are in
 * the balance; their arrival counts the bar up and then closes the pop-up.
 */
#include "rewards/offers/CoinPayoutPopup.h"

#include "engine/anim/Tweens.h"
#include "framework/events/EventSystem.h"
#include "rewards/tokens/TokenFlight.h"
#include "ui/home/TopCoinItem.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kBarTravel = 100;
constexpr float kBarSlideTime = 0.3f;
constexpr float kCountTime = 0.3f;
constexpr float kLingerTime = 0.5f;
// Measured downwards from the top edge, hence negative; the pin takes the same distance as a
// positive inset.
constexpr float kBarY = -Space::Margin;

} // namespace

View CoinPayoutPopup::WithTopBar(const View& dialog)
{
    return dialog.Holding(Make<TopCoinItem>(false).Bind(m_goTopBar).Pin(Anchor::Top, {0, -kBarY}))
        .Do([this](Node& node) { m_goContent = node.FindChild(kAnimContainer); });
}

void CoinPayoutPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    // The other counters have not heard of these coins.
    EventSystem::S().Send(ePropertyMessage::ChangeCoin);
}

void CoinPayoutPopup::SlideTopBarIn()
{
    // Starts 100 above its place, then slides down into it.
    m_goTopBar->GetNode().SetAnchoredY(kBarY + kBarTravel);
    Tweens::MoveAnchoredY(m_goTopBar, kBarY, kBarSlideTime);
}

void CoinPayoutPopup::FlyCoinsAndClose(int coins)
{
    m_goContent->SetActive(false);
    // With nothing to fly, no arrival would ever close it.
    if (coins <= 0) return Close(false);
    const auto arrived = [this](float) { OnCoinsArrived(); };
    TokenFlight{.amount = coins, .target = m_goTopBar->CoinPosition(), .arrived = {this, arrived}}.Play();
}

void CoinPayoutPopup::OnCoinsArrived()
{
    // Counts to the balance, so the payment must come before the flight. The bar leaves after 0.3
    // + 0.5 = 0.8 s, and the pop-up closes when it is gone, at 1.1 s.
    m_goTopBar->CountUpToBalance(kCountTime);
    Tweens::MoveAnchoredY(m_goTopBar, kBarY + kBarTravel, kBarSlideTime)
        .After(kCountTime + kLingerTime)
        .Then(Closing(false));
}

} // namespace Palwick
