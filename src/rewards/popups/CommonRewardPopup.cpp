/*
 * Presents up to two rewards that the player already owns, and may double them for a video. The
 * awards fly in from a given point, Enter leading to Settle, and the last one to settle brings in
 * the counters and the buttons. Collecting sends tokens to the counters, and the last to land
 * closes the pop-up. The type and count lists run in parallel with the award slots, so one index
 * serves all three.
 */
#include "rewards/popups/CommonRewardPopup.h"

#include "content/art/ResMgr.h"
#include "engine/anim/Tweens.h"
#include "framework/events/EventSystem.h"
#include "platform/ads/ADMgr.h"
#include "platform/ads/RewardedVideo.h"
#include "player/DataManager.h"
#include "rewards/popups/RewardCounters.h"
#include "rewards/tokens/TokenFlight.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

using Currency = ConstData::eCurrencyId;

constexpr float kBackdropAlpha = 0.8f;
constexpr float kLightSize = 280;
constexpr float kToolScale = 0.7f;
// A pair stands at -135 and 135 across; a single award takes the middle at the same height.
constexpr Vec2 kPairPlace{135, -50};
constexpr Vec2 kBadgeStart{50, 50};
constexpr Vec2 kBadgePlace{88, 126};
constexpr float kBadgeTilt = 50;
constexpr float kStagger = 0.12f;
constexpr float kButtonsWidth = 420;
constexpr float kButtonsY = -310;
constexpr float kButtonsFadeTime = 0.5f;

} // namespace

// The buttons start hidden and transparent, and the scrim clear, for the animations to bring them
// in. Both decline and claim lead to OnClickNormal.
View CommonRewardPopup::Layout()
{
    // clang-format off
    return Box(
        Scrim().Tint(kBlack.WithAlpha(0)).Bind(m_imageBlackBG),
        Make<RewardCounters>().Bind(m_goTopBar).Hidden(),
        AwardView(m_goAward[0]).Named("Award0"),
        AwardView(m_goAward[1]).Named("Award1"),
        Column(Space::Small,
            VideoButton(Term("Rewards") + " x2").As("ButtonWatchVideo", m_buttonWatchVideo)
                .OnClick(this, &CommonRewardPopup::OnClickWatchVideo),
            TextButton(Term("No, thanks")).As("ButtonUnWatchVideo", m_buttonUnWatchVideo)
                .OnClick(this, &CommonRewardPopup::OnClickNormal),
            ClaimButton(Term("Claim")).As("ButtonNormal", m_buttonNormal)
                .OnClick(this, &CommonRewardPopup::OnClickNormal))
            .Width(kButtonsWidth).At(Anchor::Center, {0, kButtonsY}).Alpha(0).Bind(m_goButtonBar).Hidden());
    // clang-format on
}

// The award, its rays and its badge all start at scale 0. The badge is also tilted and set closer
// in, and Settle turns and moves it to its place.
View CommonRewardPopup::AwardView(Award& award)
{
    // clang-format off
    return Box(
        Rays(kLightSize).Bind(award.light).Scaled(0),
        Picture().As("Icon", award.icon),
        Row(0, Title("").Tint(kWhite).As("TextCount", award.count))
            .Padding({Space::Medium, Space::Tight}).Backed(Colors::Accent, Corner::Round)
            .At(Anchor::Center, kBadgeStart).Rotated(kBadgeTilt).Scaled(0).Bind(award.badge))
        .Bind(award.root).Scaled(0).Hidden();
    // clang-format on
}

void CommonRewardPopup::OnShowing(const Args& inData)
{
    // The arguments are types, counts, ad id and starting point, and then, if wanted, a callback
    // for when the rewards are doubled.
    if (inData.Size() < 4) return;
    const auto types = inData.GetOr<std::vector<Currency>>(0);
    const auto counts = inData.GetOr<std::vector<int>>(1);
    for (size_t i = 0; i < std::min({types.size(), counts.size(), m_goAward.size()}); ++i) {
        // Closing waits for the tokens of every reward, and these would have none.
        if (types[i] == Currency::None || counts[i] <= 0) continue;
        // Kept rewards close ranks: with counts {0, 5} the second reward takes slot 0 and, being
        // alone, the middle.
        m_listRewardType.push_back(types[i]);
        m_listRewardCount.push_back(counts[i]);
    }
    m_nADID = inData.GetOr<int>(2);
    m_onDoubled = inData.GetOr<std::function<void()>>(4);
    RefreshRewardInfo(inData.GetOr<Vec2>(3));
}

void CommonRewardPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    // Coins are announced only now, when the pop-up goes, and only if there were any among the
    // rewards.
    if (std::ranges::count(m_listRewardType, Currency::Coin) > 0) EventSystem::S().Send(ePropertyMessage::ChangeCoin);
}

void CommonRewardPopup::RefreshRewardInfo(Vec2 from)
{
    const DataManager& data = DataManager::S();
    for (const Currency currency : {Currency::Coin, Currency::Hint, Currency::Brush})
        m_goTopBar->SetCount(currency, data.GetCurrencyCount(currency));
    for (size_t i = 0; i < m_listRewardType.size(); ++i) {
        // The rewards are in the balance already, so the counter is set back to what it was before
        // them. With 120 coins and a reward of 50 it starts at 70 and counts up later. A negative
        // result is not used, and the full balance stays.
        const int before = data.GetCurrencyCount(m_listRewardType[i]) - m_listRewardCount[i];
        if (before >= 0) m_goTopBar->SetCount(m_listRewardType[i], before);
        Enter(i, from);
    }
    Tweens::Fade(*m_imageBlackBG, kBackdropAlpha, 1).After(0.5f);
}

void CommonRewardPopup::Enter(size_t index, Vec2 from)
{
    const Award& award = m_goAward[index];
    award.count->SetText(Gain(m_listRewardCount[index]));
    award.icon->SetTexture(ResMgr::S().GetToolSprite(m_listRewardType[index]));
    award.icon->SetNativeSize();
    award.icon->GetNode().SetScale(m_listRewardType[index] == Currency::Coin ? 1 : kToolScale);
    award.icon->SetAlpha(0);
    award.root->SetWorldPosition(from);
    award.root->SetActive(true);

    // The awards part to the left and right only when there are two.
    const float side = m_listRewardType.size() == 1 ? 0 : index == 0 ? -1 : 1;
    // Rises for 0.2 s, flies to its place in 0.5 s and is squashed in 0.1 s. The first award
    // settles after 0.8 s, and the second after 0.92 s because of the stagger.
    Sequence(*this)
        .Wait(kStagger * static_cast<float>(index))
        .Append(Tweens::MoveLocalY(award.root, award.root->LocalPosition().y + 50, 0.2f))
        .Join(Tweens::Fade(*award.icon, 1, 0.2f))
        .Join(Tweens::Scale(award.root, 0.4f, 0.2f))
        .Append(Tweens::MoveLocal(award.root, {side * kPairPlace.x, kPairPlace.y}, 0.5f))
        .Join(Tweens::Scale(award.root, 1, 0.5f))
        .Append(Tweens::ScaleY(award.root, 0.75f, 0.1f))
        .Then(this, [this, index] { Settle(index); });
}

void CommonRewardPopup::Settle(size_t index)
{
    const Award& award = m_goAward[index];
    // The wobble in height runs alongside the sequence below, which jumps on the spot and opens
    // the rays and the badge.
    Sequence(*this)
        .Append(Tweens::ScaleY(award.root, 1.2f, 0.3f))
        .Append(Tweens::ScaleY(award.root, 0.9f, 0.2f))
        .Append(Tweens::ScaleY(award.root, 1, 0.1f));
    const Sequence settle = Sequence(*this)
                                .Append(Tweens::Jump(award.root, award.root->LocalPosition(), 20, 1, 0.3f))
                                .Join(Tweens::Scale(award.light, 1.3f, 0.3f))
                                .Join(Tweens::Scale(award.badge, 1, 0.2f).After(0.1f))
                                .Join(Tweens::Rotate(award.badge, 0, 0.3f))
                                .Join(Tweens::MoveLocal(award.badge, kBadgePlace, 0.3f))
                                .Append(Tweens::PunchRotation(award.badge, 10, 0.2f));
    // The awards take equally long, and the last one started last, so its end stands for the end
    // of them all.
    if (index + 1 == m_listRewardType.size()) settle.Then(this, &CommonRewardPopup::ShowRewardAnimationOverCallBack);
}

void CommonRewardPopup::ShowRewardAnimationOverCallBack()
{
    m_goTopBar->SlideIn();
    // The video is offered only when the opener named an ad and one is ready; otherwise there is
    // just Claim.
    OfferVideo(m_nADID != kNoVideo && ADMgr::S().AskForAVideo(m_nADID));
    TriggerButtonBar(true);
}

void CommonRewardPopup::TriggerButtonBar(bool bShow)
{
    m_goButtonBar->SetActive(true);
    // Blocked at once and opened only after fading in. When fading out it stays blocked, so the
    // rewards cannot be collected twice by a quick second tap.
    m_goButtonBar->SetInteractable(false);
    Tweens::Fade(*m_goButtonBar, bShow ? 1 : 0, kButtonsFadeTime).Then(this, [this, bShow] {
        m_goButtonBar->SetInteractable(bShow);
    });
}

void CommonRewardPopup::OfferVideo(bool isOffered)
{
    m_buttonWatchVideo->SetActive(isOffered);
    m_buttonUnWatchVideo->SetActive(isOffered);
    m_buttonNormal->SetActive(!isOffered);
}

void CommonRewardPopup::OnClickWatchVideo()
{
    // Works on copies, so it pays the original counts even if the pop-up has gone or videoDismiss
    // has doubled its own list.
    const auto payAgain = [types = m_listRewardType, counts = m_listRewardCount, onDoubled = m_onDoubled] {
        for (size_t i = 0; i < types.size(); ++i)
            DataManager::S().AddCurrency(types[i], counts[i], true);
        if (onDoubled) onDoubled();
        EventSystem::S().Send(eGameMessage::RefreshMainUIDailyTask);
    };
    OfferVideo(false);
    // OfferVideo has just shown Claim; it is hidden as well, so that nothing can be collected
    // while the video runs.
    m_buttonNormal->SetActive(false);
    const RewardedVideo video{.adId = m_nADID, .pay = payAgain, .ended = {this, &CommonRewardPopup::videoDismiss}};
    // When the video cannot be shown, the same path as for an unwatched one brings Claim back.
    if (!video.Show()) videoDismiss(false);
}

void CommonRewardPopup::videoDismiss(bool isWatched)
{
    m_bWatchVideo = isWatched;
    // Leaves only Claim, so the rewards can be doubled no more than once.
    OfferVideo(false);
    if (!isWatched) return;
    for (size_t i = 0; i < m_listRewardType.size(); ++i) {
        // Changes just what is shown and flown, since payAgain does the paying. A reward of 50 now
        // reads 100, and the counter still ends at the real balance.
        m_listRewardCount[i] *= 2;
        m_goAward[i].count->SetText(Gain(m_listRewardCount[i]));
        Tweens::PunchScale(m_goAward[i].badge, 0.3f, 0.4f);
    }
}

void CommonRewardPopup::OnClickNormal()
{
    TriggerButtonBar(false);
    // Nothing is paid here: the tokens only carry to the counters what the balance already holds.
    for (size_t i = 0; i < m_listRewardType.size(); ++i)
        GetReward(i);
}

void CommonRewardPopup::GetReward(size_t index)
{
    const Currency currency = m_listRewardType[index];
    const auto countUp = [this, currency](float seconds) {
        m_goTopBar->CountTo(currency, DataManager::S().GetCurrencyCount(currency), seconds).Then(this, [this] {
            // Each reward adds one when its counter has finished, so with two rewards the second
            // closes the pop-up. It closes as cancelled unless the video was watched.
            if (++m_landedCount == m_listRewardType.size()) Close(!m_bWatchVideo);
        });
    };
    const Node& target = m_goTopBar->IconOf(currency);
    // The award disappears as its tokens set out from the same place.
    m_goAward[index].root->SetActive(false);
    TokenFlight{.amount = m_listRewardCount[index],
        .start = m_goAward[index].root->WorldPosition(),
        .target = target.WorldPosition(),
        .endSize = target.Size(),
        .arrived = {this, countUp}}
        .Play(currency);
}

} // namespace Palwick
