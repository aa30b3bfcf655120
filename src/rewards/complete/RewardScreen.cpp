/*
 * Presents the rewards of a first completion as one timed show, then leads the player home. The
 * rewards are already booked, so the top bar starts from the totals saved before the picture and
 * moves to the current ones: experience in AnimateExp, coins in FlyCoinsHome. Play sets off the
 * top, centre and reward animations together, kept in step by fixed delays. Input stays blocked
 * until the chain from the coin tile through AnimateExp reaches AnimateTopOver. After that Done
 * leads home, at times by way of the bonus box.
 */
#include "rewards/complete/RewardScreen.h"

#include "content/catalogue/LevelManager.h"
#include "content/language/LocalizationUIManager.h"
#include "content/level/LevelInfo.h"
#include "engine/anim/Tweens.h"
#include "framework/config/RynGameConfig.h"
#include "framework/util/Utils.h"
#include "platform/ads/ADMgr.h"
#include "play/controller/Completion.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "rewards/complete/CoinMultiplier.h"
#include "rewards/complete/NextGoal.h"
#include "rewards/complete/ResultRewardPopup.h"
#include "rewards/popups/LevelUpPopup.h"
#include "rewards/tokens/TokenFlight.h"
#include "rewards/trophies/TrophyLevelItem.h"
#include "ui/home/LevelBar.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

constexpr float kPopTime = 0.5f;
constexpr float kBeat = 0.2f;
constexpr float kTopFadeTime = 1.0f / 3;
constexpr float kCenterDelay = 0.35f;
constexpr float kCountersDelay = 0.9f;
constexpr float kRewardsDelay = 1.7f;
constexpr float kCountTime = 1;
constexpr float kFillTime = 0.3f;
constexpr float kGainPunch = 0.15f;
constexpr int kWinsForMultiplier = 3;
constexpr int kWinsForBonusBox = 4;

constexpr float kExpBarWidth = 150;
constexpr float kTitleHeight = 240;
constexpr float kPraiseY = -64;
constexpr float kButtonsWidth = 420;
constexpr float kNextGoalY = -228;
constexpr float kMultiplierY = -330;
constexpr float kDoneY = -436;

float ShareOfLevel(int level, int experience)
{
    const DataManager& data = DataManager::S();
    return ExperienceShare(level, experience, data.GetLevelExpNew(level), data.GetNextLevelNeedExpNew(level));
}

std::string NextGoalText()
{
    const DataManager& data = DataManager::S();
    const LevelInfoPtr& picture = GameManager::S().ActiveLevelInfo();
    // A negative star count is taken as zero, so the number of missing stars can't exceed what the
    // box needs to open.
    const NextGoal goal = NextGoal::Of({.experience = data.ExpNew(),
        .levelStart = data.GetLevelExpNew(data.Level()),
        .nextLevelStart = data.GetNextLevelNeedExpNew(),
        .starsMissing = StarBoxes::GetStarBoxOpenStar() - std::max(StarBoxes::starNewCount.Get(), 0),
        .isChallenge = picture && picture->configData.IsChallengeLevel()});
    // Empty text is the sign for ShowButtons to leave the line hidden and give it no beat.
    if (goal.kind == NextGoal::Kind::None) return {};
    return Term(
        goal.kind == NextGoal::Kind::Level ? "FinishPicsToUpgrade" : "FinishPicsUnlockStarChest", goal.pictures);
}

View GainTile(std::string_view motif, const View& amount)
{
    return Card(Column(Space::Small, Motif(motif, kTouchSize), amount)).Padding({0, Space::Large}).Grow().Hidden();
}

// Pops in the node around the text and not the text alone, so that the motif above the number
// comes along.
Tween PopGain(Text& amount, int gain, float delay)
{
    amount.SetText(Gain(gain));
    return PopIn(*amount.GetNode().Parent(), kPopTime, delay);
}

} // namespace

View RewardScreen::Layout()
{
    // clang-format off
    return Box(
        Gradient(Colors::AccentTint, Colors::GoldTint).BlocksTouches(),
        Confetti().Bind(m_goPapers).Hidden(),
        PageColumn(Box(
            TopBar().Height(kTouchSize).DockTop({Space::Margin, Space::Large}).Alpha(0).Bind(m_goTop),
            Center().Width(kDialogWidth).At(Anchor::Center, {0, IconSize::Emblem}).Alpha().Bind(m_goCenter),
            Strong("").As("TextNextTarget", m_textNextTarget).Width(kDialogWidth).At(Anchor::Center, {0, kNextGoalY}).Hidden(),
            Make<CoinMultiplier>().Bind(m_multiplier).Width(kButtonsWidth).At(Anchor::Center, {0, kMultiplierY}).Hidden(),
            PrimaryButton(Term("Done")).As("ButtonDone", m_buttonDone).OnClick(this, &RewardScreen::OnClickDone)
                .Width(kButtonsWidth).At(Anchor::Center, {0, kDoneY}).Hidden())))
        .Alpha(0);
    // clang-format on
}

View RewardScreen::TopBar()
{
    // clang-format off
    return Row(Space::Small,
        Make<TrophyLevelItem>().Bind(m_itemTrophyLevel).Size(kTouchSize),
        Column(Space::Small,
            LeftAligned(Strong("")).As("TextLevel", m_textLevel),
            Shape(Colors::Card, Corner::Round).Height(kBarHeight).Holding(BarFill().As("ImgExp", m_imgExp)))
            .Width(kExpBarWidth),
        Spacer(),
        Row(Space::Small, Motif("coin", IconSize::Medium).Bind(m_imageCoin), Strong("").As("TextCoin", m_textCoin))
            .Padding({Space::Large, Space::Small}).Backed(Colors::Card, Corner::Round));
    // clang-format on
}

View RewardScreen::Center()
{
    // clang-format off
    return Column(Space::Medium,
        Motif("excellent_job_default").Size(kDialogWidth, kTitleHeight).As("Perfect", m_goPerfect).Holding(
            Display(Term("ExcellentJob")).Tint(Colors::Accent).At(Anchor::Center, {0, kPraiseY}).As("TextPraise", m_textPraise)),
        Card(Row(0,
            Column(Space::Tight,
                Caption(Term("ResultRegions")).Bind(m_textRegionCountDesc),
                Display("0").Tint(Colors::Accent).As("TextRegionCount", m_textRegionCount))
                .Grow(),
            Column(Space::Tight,
                Caption(Term("ResultPictures")).Bind(m_textUsedTimeDesc),
                Display("0").Tint(Colors::Accent).As("TextUsedTime", m_textUsedTime))
                .Grow()))
            .Padding({0, Space::Large}),
        Row(Space::Medium,
            GainTile("star", Title("").As("TextStarGain", m_textStarGain)),
            GainTile("trophy", Title("").As("TextExpGain", m_textExpGain)),
            GainTile("coin", Title("").As("TextCoinGain", m_textCoinGain))));
    // clang-format on
}

void RewardScreen::Play()
{
    // Released in AnimateTopOver alone. Each step on the way there, from ShowRewards through
    // AnimateExp, must therefore go on to the next even when it has nothing to animate, or the
    // Done button would stay out of reach.
    m_block.emplace();
    m_multiplier->paid.Add(this, &RewardScreen::OnCoinsMultiplied);
    const auto localise = [this](Ref<Texture> title, const std::string&) {
        // Without art for the language, the default picture and the words on it simply stay. With
        // it the words go, as the art has its own.
        if (!title) return;
        m_goPerfect->SetTexture(title);
        m_textPraise->SetActive(false);
    };
    LocalizationUIManager::S().LoadAssetAsync<Texture>("excellent_job", {this, localise});
    Tweens::Fade(GetNode().Get<Group>(), 1, kBeat);
    ShowTop();
    ShowCenter();
    ShowRewards();
}

void RewardScreen::ShowTop()
{
    // These are the totals from before the rewards. Showing the current ones here would leave the
    // bar and the coin counter nothing to move towards.
    const HistoryGameData& before = DataManager::S().GetHistoryGameData();
    Tweens::Fade(*m_goTop, 1, kTopFadeTime).With(Ease::Linear);
    m_textCoin->SetNumber(before.coin);
    ShowLevel(before.level);
    m_imgExp->SetFillAmount(ShareOfLevel(before.level, before.exp));
}

void RewardScreen::ShowLevel(int level)
{
    // The reward screen writes its level in its own way, unlike the library's bar and my works.
    m_textLevel->SetText(fmt::format("Lv.{}", level));
    m_itemTrophyLevel->RefreshTrophy(level);
}

void RewardScreen::ShowCenter()
{
    PopIn(m_goPerfect, kPopTime, kBeat);
    // A low-memory device gets neither the fade nor the confetti. The centre is made transparent
    // only inside this branch, so there it is visible from the start.
    if (!Utils::IsLowMemoryDevice()) {
        m_goCenter->SetAlpha(0);
        Tweens::Fade(*m_goCenter, 1, kBeat).With(Ease::Linear).After(kCenterDelay).Then(this, [this] {
            m_goPapers->SetActive(true);
        });
    }

    PopIn(m_textRegionCountDesc, kPopTime, kCountersDelay);
    // Counting waits for the number to have popped in: the first pops at 0.9 + 0.2 = 1.1 s and
    // counts from 1.6 s, the second pops at 1.5 s and counts from 2 s.
    PopIn(m_textRegionCount, kPopTime, kCountersDelay + kBeat).Then(this, &RewardScreen::AnimateRegionCountText);
    PopIn(m_textUsedTimeDesc, kPopTime, kCountersDelay + 2 * kBeat);
    PopIn(m_textUsedTime, kPopTime, kCountersDelay + 3 * kBeat).Then(this, &RewardScreen::AnimateUsedTime);
}

void RewardScreen::AnimateRegionCountText()
{
    const LevelInfoPtr& picture = GameManager::S().ActiveLevelInfo();
    // With no active picture the counter stays at 0.
    CountUp(*m_textRegionCount, 0, picture ? picture->AllRegionCount() : 0, kCountTime);
}

void RewardScreen::AnimateUsedTime()
{
    CountUp(*m_textUsedTime, 0, static_cast<int>(LevelManager::S().AllCompleted().size()), kCountTime);
}

void RewardScreen::ShowRewards()
{
    const AwardGameData& award = DataManager::S().GetAwardGameData();
    float delay = kRewardsDelay;
    // A gain of zero or less keeps its tile hidden and uses up no beat. With both gains the tiles
    // come at 1.7, 1.9 and 2.1 s and the buttons from 2.3 s; with neither, the coin tile comes at
    // 1.7 s and the buttons from 1.9 s.
    for (const auto& [text, gain] : {std::pair{m_textStarGain, award.starnew}, {m_textExpGain, award.exp}}) {
        if (gain <= 0) continue;
        PopGain(*text, gain, delay);
        delay += kBeat;
    }
    // The coin tile is shown for every picture, which is why the experience animation, and with it
    // the release of input, hangs on this one and not on a tile that may be skipped.
    PopGain(*m_textCoinGain, kCoinsPerPicture, delay).Then(this, &RewardScreen::AnimateExp);
    ShowButtons(delay + kBeat);
}

void RewardScreen::ShowButtons(float delay)
{
    // Gives the current delay and moves it on by one beat, so only what is really shown takes a
    // place in the row. From 2.3 s with everything shown: Done at 2.3, the multiplier at 2.5, the
    // next goal at 2.7, and the bubble two beats after the next free one, at 2.9 + 0.4 = 3.3 s.
    const auto nextBeat = [&delay] { return std::exchange(delay, delay + kBeat); };
    PopIn(m_buttonDone, kPopTime, nextBeat());

    const int wins = PlayHistory::totalWinCount.Get();
    // The box needs one win more than the multiplier, so at exactly 3 wins only the multiplier can
    // appear. This flag is just the first condition; IsBonusBoxDue checks the others at Done.
    m_bHaveVideo = wins >= kWinsForBonusBox;
    // SetUp is not called at all below 3 wins, and its answer decides whether the multiplier and
    // its bubble are shown.
    const bool hasMultiplier = wins >= kWinsForMultiplier && m_multiplier->SetUp();
    if (hasMultiplier) m_multiplier->PopUp(nextBeat());

    m_textNextTarget->SetText(NextGoalText());
    if (!m_textNextTarget->GetText().empty()) PopIn(m_textNextTarget, kPopTime, nextBeat());
    if (hasMultiplier) m_multiplier->PopUpBubble(delay + 2 * kBeat);
}

void RewardScreen::AnimateExp()
{
    const DataManager& data = DataManager::S();
    const HistoryGameData& before = data.GetHistoryGameData();
    const int level = data.Level();
    const bool isLevelUp = before.level < level;
    // Without new experience there is no bar to move, but AnimateTopOver must still run to give
    // input back.
    if (data.ExpNew() <= before.exp) return AnimateTopOver(isLevelUp);

    const Sequence sequence(*this);
    // On a level-up the bar first fills to its end, then the label and the trophy change, and a
    // second fill starts from 0 in the new level. Several levels gained at once still make one
    // such step: from 3 to 5 the bar fills once and the label goes straight to 5.
    if (isLevelUp) {
        sequence.Append(Tweens::Fill(*m_imgExp, 1, kFillTime)).Call(this, [this, level] { ShowLevel(level); });
    }
    const float from = isLevelUp ? 0 : ShareOfLevel(before.level, before.exp);
    const auto fill = [this](float share) { m_imgExp->SetFillAmount(share); };
    sequence.Append(Tweens::Value(*this, from, ShareOfLevel(level, data.ExpNew()), kFillTime, fill))
        .Then(this, [this, isLevelUp] { AnimateTopOver(isLevelUp); });
}

void RewardScreen::AnimateTopOver(bool isLevelUp)
{
    // Input comes back with or without a level-up, and before the pop-up opens.
    m_block.reset();
    if (!isLevelUp) return;
    UIManager::S().ShowPopup(eUIPopupClassName::LevelUp, {LevelUpPopup::RewardKind(DataManager::S().Level())});
}

void RewardScreen::OnCoinsMultiplied(int total)
{
    // Coins are multiplied once per picture: whether the multiplier or the bonus box paid, the box
    // is not offered after this.
    m_bHaveVideo = false;
    m_multiplier->onWatchFreeCoinVideoCallBack();
    CountUp(*m_textCoinGain, kCoinsPerPicture, total, kCountTime, "+{}");
    Tweens::PunchScale(*m_textCoinGain->GetNode().Parent(), kGainPunch, kCountTime);
}

void RewardScreen::OnClickDone()
{
    CoinMultiplier::ForfeitFreeUse();
    // After a won bonus box the player is back on this screen and presses Done again. By then
    // m_bHaveVideo is false, so that second press goes straight to the flight.
    if (!IsBonusBoxDue()) return FlyCoinsHome();
    UIManager::S().ShowPopup(eUIPopupClassName::ResultReward, {}, {this, &RewardScreen::OnBonusBoxClosed});
}

bool RewardScreen::IsBonusBoxDue() const
{
    // The pop-up sets the count back to 0 when it opens, so with an interval of 3, say, the box
    // stays away until the count has reached 3 again.
    return m_bHaveVideo && ADMgr::S().AskForAVideo(CoinMultiplier::kHighPlacement) &&
        DataManager::S().CountTimesOfResultBox() >= RynGameConfig::Current().GetResultBoxAppearInterval();
}

void RewardScreen::OnBonusBoxClosed(bool, const Args& outData)
{
    // The pop-up's own buttons send exactly one value. Any other output is ignored, and the screen
    // stays as it is with Done still to press.
    if (outData.Size() != 1) return;
    // The video has paid by now, so this only counts the tile up to the new total. Refusing the
    // offer leads home at once.
    if (outData.GetOr<bool>(0))
        OnCoinsMultiplied(kCoinsPerPicture * ResultRewardPopup::kMultiples);
    else
        FlyCoinsHome();
}

void RewardScreen::FlyCoinsHome()
{
    // Hidden first, so that a second press can't start another flight while the coins are in the
    // air.
    m_buttonDone->SetActive(false);
    m_multiplier->onWatchFreeCoinVideoCallBack();
    // The counter at the top still shows the balance from before the rewards, while CoinNum()
    // includes the picture's coins and any multiplied ones. The difference is what flies.
    const int shown = DataManager::S().GetHistoryGameData().coin;
    const int coins = DataManager::S().CoinNum();
    // The last step of both paths below, with or without a flight; its argument is not used. It
    // goes home after 0.3 + 0.5 = 0.8 s, which leaves the final number on show for half a second.
    const auto countUp = [this, shown, coins](float) {
        CountUp(*m_textCoin, shown, coins, kFillTime);
        Tweens::Delay(*this, kFillTime + kPopTime, [this] { GoHome(); });
    };
    // With no rise in the balance there is nothing to fly, but the player must still be taken
    // home.
    if (coins <= shown) return countUp(0);
    TokenFlight{.amount = coins - shown,
        .start = m_textCoinGain->GetNode().Parent()->WorldPosition(),
        .target = m_imageCoin->WorldPosition(),
        .arrived = {this, countUp}}
        .Play();
}

void RewardScreen::GoHome()
{
    m_goPapers->SetActive(false);
    m_goHome();
}

} // namespace Palwick
