/*
 * Shows the coin balance and plays coins flying into it. The number follows the ChangeCoin event;
 * a flight first sets it back by the coins on their way and counts it up when they arrive. The
 * balance itself is only read here.
 */
#include "ui/home/TopCoinItem.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Strings.h"
#include "engine/ui/TouchArea.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "rewards/tokens/TokenFlight.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr float kHeight = 54;
constexpr float kCoinSize = 44;
constexpr float kPlusSize = 32;
/// Fixed, so that the coin holds still while the number counts, and one counter exactly covers another.
constexpr float kNumberWidth = 72;

} // namespace

View TopCoinItem::Layout()
{
    // clang-format off
    View counter = Row(Space::Tight * 2,
        Motif("coin", kCoinSize).As("ImageCoin", m_imageCoin),
        Strong("").As("TextCoins", m_textCoins).Width(kNumberWidth))
        .Padding({Space::Small, 0}).Height(kHeight).Backed(Colors::Card, Corner::Round).Shadowed(kSoftShadow);
    if (!m_bCanClick) return counter;

    // The margin stretches the touch area from the counter's height of 54 to kTouchSize.
    return Tappable(counter.Holding(IconBadge("add", Colors::Accent, kPlusSize).Named("AddIcon")))
        .Set<TouchArea>([](TouchArea& area) { area.margin = (kTouchSize - kHeight) / 2; })
        .OnClick(this, [] { UIManager::S().ShowPopup(eUIPopupClassName::CoinShop); });
    // clang-format on
}

void TopCoinItem::OnCreate()
{
    ForceRefreshCoinToNumber();
    EventSystem::S().Register(ePropertyMessage::ChangeCoin, this, [this] { ForceRefreshCoinToNumber(); });
}

void TopCoinItem::ForceRefreshCoinToNumber(int number)
{
    // A count that is still running would write over the new number.
    Tweens::Kill(*m_textCoins);
    m_textCoins->SetNumber(number == kCurrentCoins ? DataManager::S().CoinNum() : number);
}

void TopCoinItem::PlayFlyCoinAnimation(int count)
{
    // The coins must already be in the balance: with 500 and a count of 20 this shows 480, which
    // later climbs to 500. A count above the balance starts from 0.
    ForceRefreshCoinToNumber(std::max(DataManager::S().CoinNum() - count, 0));
    // The flight needs the coin's final place and size, so the layout has to be settled first.
    ResolveLayout(GetNode());
    const TokenFlight flight{.amount = count,
        .target = m_imageCoin->WorldPosition(),
        .endSize = m_imageCoin->Size(),
        .arrived = {this, &TopCoinItem::CountUpToBalance}};
    flight.Play();
}

void TopCoinItem::CountUpToBalance(float seconds)
{
    // Counting starts from the number on screen, or 0 if that cannot be parsed, and ends at the
    // balance of this moment.
    CountUp(*m_textCoins, ParseInt(m_textCoins->GetText()).value_or(0), DataManager::S().CoinNum(), seconds);
}

} // namespace Palwick
