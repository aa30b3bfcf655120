/*
 * Shows a day's picture and play button, and copes with icons that arrive late. `Reload` sets the
 * card up and requests the icon, whose callback ends in `ShowIcon`; `m_levelInfo` tells which
 * answer is still wanted, and `m_bLoadingIcon` whether a request is open. A press of the button
 * opens that same level, and `AnimateCompleted` later swaps the button for the stamp.
 */
#include "daily/challenge/ChallengeNewPlayItem.h"

#include "content/art/ResMgr.h"
#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "daily/Flourishes.h"
#include "daily/challenge/CalendarRules.h"
#include "engine/anim/Tweens.h"
#include "platform/bridge/NimJni.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kIconSize = 216;
constexpr float kButtonWidth = 240;

} // namespace

View ChallengeNewPlayItem::Layout()
{
    // clang-format off
    return Card(Row(Space::Medium,
        Box(Icon("image", IconSize::Large, Colors::Faint).As("Loading", m_goLoading),
            Picture().As("Icon", m_rawImageIcon).Fill().Rounded(Corner::Card),
            RedDot().As("ImageLoaded", m_imageLoaded),
            Note("").As("TextDebug", m_textDebug).Fill().Hidden()).Size(kIconSize).Backed(Colors::Page, Corner::Card),
        Box(Heading("").As("TextDate", m_textDate).At(Anchor::Center, {0, 56}),
            Box(PrimaryButton("").Named("ButtonStartPlay").Width(kButtonWidth).OnClick(this, &ChallengeNewPlayItem::OnClickPlay))
                .As("Play", m_btnStartPlay).At(Anchor::Center, {0, -36}),
            IconBadge("check", Colors::Green, 88).Alpha().As("ImageCompleted", m_imageCompleted).At(Anchor::Center, {0, -36}))
            .Height(kIconSize).Grow()).Padding(Space::Medium));
    // clang-format on
}

void ChallengeNewPlayItem::SetBreathing(bool isBreathing)
{
    // The old loop may stop at any size, so the scale is reset before a new one starts. Repeated
    // calls leave a single loop.
    m_breath.Kill();
    m_btnStartPlay->SetScale(1);
    if (isBreathing) m_breath = Tweens::Scale(m_btnStartPlay, 1.05f, 0.4f).Looping(kForever, Loop::Yoyo);
}

void ChallengeNewPlayItem::Reload(const Date& date)
{
    // Has to come before `m_levelInfo` is replaced, since the cancelled request belongs to the old
    // level.
    if (std::exchange(m_bLoadingIcon, false)) ResMgr::S().CancelLoadUIIcon(m_levelInfo);
    // Otherwise the previous day's picture would stay up while the next one loads.
    m_rawImageIcon->SetTexture({});
    m_levelInfo = LevelManager::S().GetChallengeNewLevelInfoByDay(date.year, date.month, date.day);
    m_dateTime = date;

    const bool hasPicture = m_levelInfo != nullptr;
    const int state = hasPicture ? DataManager::S().GetChallengeNewDayState(date) : 0;
    m_imageLoaded->SetActive(state == 0);
    // The button and the stamp split on the same threshold, so a day with a picture shows exactly
    // one of them.
    m_btnStartPlay->SetActive(hasPicture && state < ChallengeState::Completed);
    m_imageCompleted->SetActive(state >= ChallengeState::Completed);
    m_textDate->SetActive(hasPicture);
    m_goLoading->SetActive(hasPicture);
    // Placed before the early return, so that a day without a picture hides the last debug text
    // too.
    if (NimJni::IsTestOn("test")) ShowDebug();
    if (!hasPicture) return;

    m_btnStartPlay->FindInTree<Text>()->SetText(Term(state == 0 ? "Start" : "Continue"));
    m_textDate->SetText(CalendarRules::DottedText(date));
    // Set before the request: if the answer came at once, `ShowIcon` would clear the flag, and
    // setting it afterwards would leave it stuck on.
    m_bLoadingIcon = true;
    // The callback keeps its own copy of the level, so an answer for a day that has since been
    // left no longer matches and is dropped.
    const auto arrived = [this, level = m_levelInfo](Ref<Texture> texture) {
        if (level == m_levelInfo) ShowIcon(texture);
    };
    ResMgr::S().LoadLevelUIIcon(m_levelInfo, {this, arrived});
}

void ChallengeNewPlayItem::ShowIcon(Ref<Texture> texture)
{
    m_bLoadingIcon = false;
    // Without a texture the loading icon stays up, though the request counts as over.
    if (!texture) return;
    m_goLoading->SetActive(false);
    m_rawImageIcon->SetTexture(texture);
}

void ChallengeNewPlayItem::ShowDebug()
{
    m_textDebug->SetActive(m_levelInfo != nullptr);
    if (!m_levelInfo) return;
    m_textDebug->SetColor(kBlack);
    m_textDebug->SetText(m_levelInfo->UniqueName() + "\n" + std::to_string(m_levelInfo->configData.Difficulty()));
}

bool ChallengeNewPlayItem::IsLevelComplete() const
{
    // A day without a picture counts as not complete.
    return m_levelInfo && m_levelInfo->completed;
}

void ChallengeNewPlayItem::OnClickPlay()
{
    // A missing or finished level is not opened, but the callback below still runs.
    if (m_levelInfo && !m_levelInfo->completed) {
        // First, since a picture that is at hand opens at once and looks for its day.
        DataManager::S().InitChallengeNewState(m_dateTime, m_levelInfo->ConfigId());
        GameManager::S().isEnterLevelPlayUnlockVideo = false;
        GameManager::S().LevelSelected(m_levelInfo, false);
    }
    m_clickPlayCallback();
}

Routine ChallengeNewPlayItem::AnimateCompleted()
{
    m_btnStartPlay->SetActive(false);
    co_await StampDown(m_imageCompleted, 2, 10);
    // Not awaited, so the stars burst while the card shakes. The stamp before it is awaited, so
    // both begin once it has landed.
    StartRoutine(ShowStarEffects());
    co_await Jolt(GetNode(), 30);
}

Routine ChallengeNewPlayItem::ShowStarEffects()
{
    BurstStars(GetNode(), m_imageCompleted->WorldPosition());
    co_await RealSeconds(0.1f);
    BurstStars(GetNode(), m_rawImageIcon->GetNode().WorldPosition());
}

} // namespace Palwick
