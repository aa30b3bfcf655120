/*
 * Lays out a pill for coins, hints and brushes and animates their numbers. Pill creates the entry
 * of its currency in m_counters, so Layout must have run before SetCount, CountTo or IconOf, whose
 * at() throws when there is no entry.
 */
#include "rewards/popups/RewardCounters.h"

#include "engine/anim/Tweens.h"
#include "player/experiments/ABTestManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

constexpr float kPillWidth = 152;
constexpr float kPillHeight = 60;
constexpr float kSlideDistance = 100;
constexpr float kSlideTime = 0.5f;

} // namespace

View RewardCounters::Layout()
{
    // Built even without the brush feature, so that SetCount and IconOf still find an entry; then
    // only the view is hidden.
    const View brush = Pill(Currency::Brush).Named("TopBrush");
    // clang-format off
    return Row(Space::Medium,
        Pill(Currency::Coin).Named("TopCoin"),
        Pill(Currency::Hint).Named("TopHint"),
        ABTestManager::HasBrush() ? brush : brush.Hidden())
        .Pin(Anchor::Top, {0, Space::Huge});
    // clang-format on
}

View RewardCounters::Pill(Currency currency)
{
    Counter& counter = m_counters[currency];
    // clang-format off
    return Row(Space::Small,
        CurrencyIcon(currency, IconSize::Medium).Bind(counter.icon),
        Strong("").Bind(counter.text).Grow())
        .Padding({Space::Medium, 0}).Size(kPillWidth, kPillHeight).Backed(Colors::Card, Corner::Round);
    // clang-format on
}

void RewardCounters::SetCount(Currency currency, int count)
{
    Counter& counter = m_counters.at(currency);
    // Stored at each step of CountTo too, so a new count starts from the number on screen.
    counter.shown = count;
    counter.text->SetNumber(count);
}

Tween RewardCounters::CountTo(Currency currency, int count, float seconds)
{
    return Tweens::Count(*this, m_counters.at(currency).shown, count, seconds,
        [this, currency](int value) { SetCount(currency, value); });
}

void RewardCounters::SlideIn()
{
    // Call this while the row is at rest, since its present place becomes the slide's destination.
    const float restingY = GetNode().AnchoredPosition().y;
    GetNode().SetAnchoredY(restingY + kSlideDistance);
    SetActive(true);
    Tweens::MoveAnchoredY(GetNode(), restingY, kSlideTime);
}

} // namespace Palwick
