/*
 * Shows how much of a picture is coloured, either as a percentage pill or, for a challenge, as a
 * slider with popups for its crowns. Reset decides which of the two is visible, so it comes before
 * the other calls for a picture. After that OnChallengeEntered opens a challenge, and
 * OnRegionColored brings the numbers up to date. The challenge's state is kept in DataManager, and
 * a popup depends on the state found there before the new one is written.
 */
#include "play/screen/ProgressDisplay.h"

#include "content/level/LevelInfo.h"
#include "daily/challenge/ChallengeSlider.h"
#include "engine/anim/Tweens.h"
#include "player/DataManager.h"
#include "player/state/ChallengeRules.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"
#include "ui/settings/PlayerSettings.h"

namespace Palwick {
namespace {

constexpr float kPercentWidth = 56;
constexpr float kBarWidth = 244;
constexpr float kPillHeight = 44;
constexpr float kFirstCrownDelay = 1;
constexpr float kChallengeFadeTime = 0.35f;

/// The state that the day had before. A state is also the number of the crown that it earns.
int AdvanceChallenge(const LevelInfo& picture, int state)
{
    // The old state has to be read before the write, because the callers compare it to learn
    // whether this very call made the step.
    DataManager& data = DataManager::S();
    const int before = data.GetChallengeNewDayState(picture.ConfigId());
    data.SetChallengeNewState(picture.ConfigId(), state);
    return before;
}

} // namespace

int PercentColored(LevelInfo& picture)
{
    // Whole percents, rounded down: 199 regions of 200 give 99, not 100.
    return PercentColored(picture.SaveData().coloredRegions.Count(), picture.AllRegionCount());
}

// Both displays lie in one box of the same height, and Reset activates one of them at most.
View ProgressDisplay::Layout()
{
    // clang-format off
    return Box(
        Row(Space::Small,
            ProgressBar().As("SliderProgress", m_sliderProgress).Width(kBarWidth),
            Caption("").As("TextProgress", m_textProgress).Width(kPercentWidth))
        .Padding({Space::Medium, 0}).Backed(Colors::Card, Corner::Round).Bind(m_progress).Height(kPillHeight),
        Make<ChallengeSlider>().Bind(m_challengeSlider).Alpha().Bind(m_challenge).Fill())
    .Height(kPillHeight);
    // clang-format on
}

void ProgressDisplay::Reset(const LevelInfoPtr& picture)
{
    // Without a picture this is false and the percentage is 0, so both displays end up hidden.
    const bool isChallenge = picture && picture->configData.IsChallengeLevel();
    ShowPercent(picture ? PercentColored(*picture) : 0);
    m_progress->SetActive(picture && !isChallenge);
    m_sliderProgress->GetNode().SetActive(PlayerSettings::kShowProgress.Get() == 0);
    m_challenge->SetActive(isChallenge);
    m_challengeSlider->ResetUI();
}

void ProgressDisplay::ShowPercent(int percent)
{
    // Bar and text may differ on purpose: at 2 percent the bar stands at 0.06, while the text
    // still says 2%.
    m_sliderProgress->SetValue(ProgressBarValue(percent));
    m_textProgress->SetText(fmt::format("{}%", percent));
}

void ProgressDisplay::OnChallengeEntered(const LevelInfoPtr& picture)
{
    DataManager::S().AddChallengeLoaded(picture->ConfigId());
    const bool isFirstVisit = AdvanceChallenge(*picture, ChallengeState::Opened) == ChallengeState::Started;
    m_challengeSlider->Refresh(*picture, picture->CompletedColorCount(), picture->AllColorCount());
    // A picture with nothing left to colour is completed as it opens, and the first crown's call to colour on would
    // only cover its result.
    const bool isCrownDue = isFirstVisit && !picture->AllRegionsColored();
    // The bar stays active but transparent while the first crown is due, and the popup's callback
    // fades it in.
    m_challenge->SetAlpha(isCrownDue ? 0 : 1);
    if (isCrownDue) StartRoutine(DelayOpenChallengeNewGetCrown());
}

Routine ProgressDisplay::DelayOpenChallengeNewGetCrown()
{
    // OnHiding stops this routine, so a player who leaves within the delay does not get the popup.
    co_await Seconds(kFirstCrownDelay);
    // Both arguments are ignored, so the bar appears whatever the popup reports.
    const auto showBar = [this](bool, const Args&) { Tweens::Fade(*m_challenge, 1, kChallengeFadeTime); };
    UIManager::S().ShowPopup(eUIPopupClassName::ChallengeNewGetCrown, {ChallengeState::Opened}, {this, showBar});
}

void ProgressDisplay::OnRegionColored(const LevelInfoPtr& picture)
{
    ShowPercent(PercentColored(*picture));
    if (!picture->configData.IsChallengeLevel()) return;
    m_challengeSlider->Refresh(*picture, picture->CompletedColorCount(), picture->AllColorCount());
    // Whole division: of 10 colours 3 are enough, and with fewer than 3 colours the threshold is
    // 0, which any coloured region meets.
    if (picture->CompletedColorCount() < picture->AllColorCount() / 3) return;
    // Runs again for regions coloured after the threshold, but only a step from Opened to
    // ThirdDone shows the popup.
    if (AdvanceChallenge(*picture, ChallengeState::ThirdDone) == ChallengeState::Opened)
        UIManager::S().ShowPopup(eUIPopupClassName::ChallengeNewGetCrown, {ChallengeState::ThirdDone});
}

} // namespace Palwick
