/*
 * Plays the opening of a paid star box, from the chest's flight to the last prize landing in its
 * counter. The counters start at the balances from before the payment and catch up as prizes
 * arrive, so this popup changes only what is shown. Claim sends off each slot in turn, and each
 * kind of prize has its own flight. They all report to CountDone, which closes the popup when
 * m_rewardsLeft reaches zero.
 */
#include "rewards/starbox/StarBoxRewardPopup.h"

#include "engine/anim/Tweens.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "rewards/popups/RewardCounters.h"
#include "rewards/starbox/BonusChestBehaviour.h"
#include "rewards/tokens/TokenFlight.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

using Currency = ConstData::eCurrencyId;

constexpr float kClaimWidth = 380;
constexpr float kClaimY = -370;
constexpr float kBagSize = 96;
constexpr float kSlotTime = 0.3f;
constexpr float kFlyTime = 0.5f;
constexpr float kLingerTime = 0.5f;

} // namespace

View StarBoxRewardPopup::Layout()
{
    // clang-format off
    return Box(
        Scrim().Tint(Colors::Scrim.WithAlpha(0.94f)),
        Make<BonusChestBehaviour>().As("CloneBox", m_bonusChest).Hidden(),
        Make<RewardCounters>().Bind(m_counters).Hidden(),
        PageColumn(Box(
            Box(Motif("palette")).Size(kBagSize).Backed(Colors::Card, Corner::Round).As("ImageTopBag", m_imageTopBag)
                .At(Anchor::BottomRight, {-kBagSize, kTouchSize}).Hidden())),
        ClaimButton(Term("Claim")).As("ButtonClaim", m_buttonClaim).OnClick(this, &StarBoxRewardPopup::OnClickClaim)
            .Width(kClaimWidth).At(Anchor::Center, {0, kClaimY}).Hidden());
    // clang-format on
}

void StarBoxRewardPopup::OnShowing(const Args& inData)
{
    // The opener's block must be released on this path too, as the sequence that normally does it
    // never starts.
    if (inData.Size() != 1) return ReleaseOpenersBlock();
    const HistoryGameData& before = DataManager::S().GetHistoryGameData();
    m_counters->SetCount(Currency::Coin, before.coin);
    m_counters->SetCount(Currency::Hint, before.hint);
    m_counters->SetCount(Currency::Brush, before.brush);

    Node& chest = m_bonusChest->GetNode();
    // Without an origin the chest starts from its place in the layout.
    if (const auto origin = inData.GetOr<Ref<Node>>(0)) chest.SetWorldPosition(origin->WorldPosition());
    chest.SetScale(BonusChestBehaviour::kIconScale);
    chest.SetActive(true);
    m_bonusChest->SetShowOverCallBack({this, &StarBoxRewardPopup::OnShowRewardOver});
    m_bonusChest->Open();
    // Runs alongside the chest's clip. The chest lands after 0.2 + 0.5 = 0.7 s, and the clip ends
    // at 1.95 s at the earliest, so the counters are called in and input is released before Claim
    // appears.
    Sequence(*this)
        .Wait(0.2f)
        .Append(Tweens::MoveLocal(chest, BonusChestBehaviour::RestingPlace(), kFlyTime).With(Ease::InBack))
        .Join(Tweens::Scale(chest, 1, kFlyTime).With(Ease::InQuad))
        .Then(this, [this] {
            m_counters->SlideIn();
            PopIn(m_imageTopBag);
            ReleaseOpenersBlock();
        });
}

void StarBoxRewardPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    EventSystem::S().Send(eGameMessage::RefreshMainUITopCoin);
}

void StarBoxRewardPopup::OnShowRewardOver()
{
    PopIn(m_buttonClaim);
}

void StarBoxRewardPopup::OnClickClaim()
{
    m_buttonClaim->SetActive(false);
    m_bonusChest->HideBox();
    // Set before any flight starts, since each landing subtracts from it.
    m_rewardsLeft = static_cast<int>(m_bonusChest->Items().size());
    for (int i = 0; i < m_rewardsLeft; ++i) {
        // Slot i waits 0.3 * (i + 1) s and shrinks for 0.3 s, so the first three prizes take off
        // at 0.6, 0.9 and 1.2 s.
        Tweens::Scale(m_bonusChest->Slot(i), 0, kSlotTime)
            .With(Ease::InOutCirc)
            .After(kSlotTime * static_cast<float>(i + 1))
            .Then(this, [this, i] { Fly(i); });
    }
}

void StarBoxRewardPopup::Fly(size_t slot)
{
    const StarBoxRewardItem& item = m_bonusChest->Items()[slot];
    const HistoryGameData& before = DataManager::S().GetHistoryGameData();
    // The slot has shrunk to nothing by now but is still in place, so the flight starts where the
    // prize was seen.
    const Vec2 from = m_bonusChest->Slot(slot).WorldPosition();
    if (item.type == StarBoxRewardType::Hint) return FlyTool(Currency::Hint, before.hint + item.value, from);
    if (item.type == StarBoxRewardType::Brush) return FlyTool(Currency::Brush, before.brush + item.value, from);
    if (item.type == StarBoxRewardType::Background) return FlyBackground(from);

    const Node& target = m_counters->IconOf(Currency::Coin);
    TokenFlight{.amount = item.value,
        .start = from,
        .target = target.WorldPosition(),
        .endSize = target.Size(),
        .arrived = {this, &StarBoxRewardPopup::OnCoinsArrived}}
        .Play();
}

// The total is the old balance plus the prize, so the counter changes just once, on landing.
void StarBoxRewardPopup::FlyTool(Currency tool, int total, Vec2 from)
{
    Node& image = CurrencyIcon(tool, IconSize::Emblem).BuildIn(*this);
    image.SetWorldPosition(from);
    Tweens::Scale(image, 0.2f, kFlyTime);
    Tweens::Move(image, m_counters->IconOf(tool).WorldPosition(), kFlyTime).Then(this, [this, &image, tool, total] {
        image.SetActive(false);
        m_counters->SetCount(tool, total);
        CountDone(1);
    });
}

void StarBoxRewardPopup::FlyBackground(Vec2 from)
{
    Node& image =
        Picture(m_bonusChest->BackgroundIcon()).Rounded(Corner::Card).Size(IconSize::Hero).Scaled(0).BuildIn(*this);
    image.SetWorldPosition(from);
    // Grows for 0.5 s, lingers for 0.5 s and then shrinks into the bag for 0.5 s.
    Sequence(*this)
        .Append(Tweens::Scale(image, 1.1f, kFlyTime))
        .Wait(kLingerTime)
        .Append(Tweens::Move(image, m_imageTopBag->WorldPosition(), kFlyTime))
        .Join(Tweens::Scale(image, 0, kFlyTime))
        .Then(this, [this] {
            Tweens::PunchScale(m_imageTopBag, 0.3f, kLingerTime);
            CountDone(1);
        });
}

void StarBoxRewardPopup::OnCoinsArrived(float seconds)
{
    // Each coin slot has a flight of its own, but the first to arrive starts one count for them
    // all; later arrivals return here.
    if (std::exchange(m_isCountingCoins, true)) return;
    DataManager& data = DataManager::S();
    const int slots =
        static_cast<int>(std::ranges::count(m_bonusChest->Items(), StarBoxRewardType::Coin, &StarBoxRewardItem::type));
    // Allows each coin slot its landing time, with a gap of 0.3 s between slots. Three slots of
    // 0.3 s give (0.3 + 0.3) * 3 - 0.3 = 1.5 s.
    const float allFlights = (seconds + kSlotTime) * static_cast<float>(slots) - kSlotTime;
    // The target holds the whole award, so all coin slots are reported done together when the
    // count ends.
    m_counters->CountTo(Currency::Coin, data.GetHistoryGameData().coin + data.GetAwardGameData().coin, allFlights)
        .Then(this, [this, slots] { CountDone(slots); });
}

void StarBoxRewardPopup::CountDone(int rewards)
{
    m_rewardsLeft -= rewards;
    // Zero is reached once, by whichever prize finishes last; the delay leaves the final numbers
    // on screen for a moment.
    if (m_rewardsLeft == 0) Tweens::Delay(*this, kLingerTime, [this] { Over(); });
}

} // namespace Palwick
