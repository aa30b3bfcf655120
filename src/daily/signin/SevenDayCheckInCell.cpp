/*
 * Draws one day as two layers in the same place, the closed box and its award, and shows one or
 * the other. The pop-up sets either state at once, or plays the change: it pays first, then awaits
 * the opening and the tick. Amounts are looked up by day each time, so what is shown and what is
 * paid come from the same award.
 */
#include "daily/signin/SevenDayCheckInCell.h"

#include "daily/DailyAward.h"
#include "daily/Flourishes.h"
#include "engine/anim/Tweens.h"
#include "player/state/SignIn.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kCellHeight = 148;
constexpr Vec2 kContentPlace{0, -16};

} // namespace

View SevenDayCheckInCell::Layout()
{
    const bool isLast = m_day == SignIn::kStreakDays;
    const DailyAward award = SignInAward(m_day);
    // The numbers start empty and are bound in the order of the award's ids, the order in which
    // SetAwardNum fills them.
    const auto slot = [&](int i) {
        return Column(0, CurrencyIcon(award.ids[i], 52), Strong("").As("Num" + std::to_string(i), m_num))
            .Aligned(Align::Center);
    };
    // clang-format off
    return Box(
        Caption(Term("SignInDay", m_day)).Height(Space::Huge).DockTop(),
        Motif("gift", isLast ? 100 : 80).As("OutBox", m_outBox).At(Anchor::Center, kContentPlace),
        Row(Space::Medium, Times(static_cast<int>(award.ids.size()), slot)).As("InBox", m_inBox).At(Anchor::Center, kContentPlace),
        IconBadge("check", Colors::Green, IconSize::Small).Alpha().As("Tick", m_gou).At({1, 1}, {-20, -20}))
        .Height(kCellHeight).Backed(isLast ? Colors::GoldTint : Colors::Page, Corner::Card);
    // clang-format on
}

void SevenDayCheckInCell::ShowBox()
{
    // OpenBox shrinks the box to nothing, so its full size has to be restored here.
    m_outBox->SetScale(1);
    m_outBox->SetActive(true);
    m_inBox->SetActive(false);
    m_gou->SetActive(false);
}

void SevenDayCheckInCell::ShowAward()
{
    m_outBox->SetActive(false);
    m_inBox->SetActive(true);
    m_gou->SetActive(true);
    // A doubled day with a count of 10 reads as a gain of 20.
    SetAwardNum(SignIn::SevenDayCheckIsDouble(m_day) ? 2 : 1);
}

void SevenDayCheckInCell::SetAwardNum(int factor)
{
    const DailyAward award = SignInAward(m_day);
    for (size_t i = 0; i < m_num.size(); ++i)
        m_num[i]->SetText(Gain(award.counts[i] * factor));
}

void SevenDayCheckInCell::GetAward()
{
    // Pays the single amount; a doubling is a second payment, made elsewhere.
    SignInAward(m_day).Pay(false);
    SetAwardNum(1);
}

Routine SevenDayCheckInCell::OpenBox()
{
    Tweens::Shake(m_outBox, 0.5f, 5, 20);
    co_await Seconds(0.5f);
    Tweens::Scale(m_outBox, 0, 0.3f).With(Ease::InBack);
    BurstStars(GetNode(), m_outBox->WorldPosition());
    PopIn(m_inBox, 0.4f, 0.25f);
    // Leaves the shrinking box time to vanish before it is switched off.
    co_await Seconds(0.8f);
    m_outBox->SetActive(false);
}

Routine SevenDayCheckInCell::ShowAwardItem()
{
    co_await StampDown(m_gou, 2.6f, 5);
    StartRoutine(Jolt(GetNode(), 20));
}

} // namespace Palwick
