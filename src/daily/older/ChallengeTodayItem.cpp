/*
 * Shows today's challenge picture on a card and opens it, or leads to the challenge tab.
 * RefreshTodayInfo puts the card into a waiting state and starts a routine that fills it a frame
 * later. The button doubles as the sign that the filling got through, and clicks are ignored until
 * it shows. The thumbnail's name stays registered with ResMgr until another picture replaces it or
 * the card is destroyed.
 */
#include "daily/older/ChallengeTodayItem.h"

#include "content/art/ResMgr.h"
#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "daily/challenge/CalendarRules.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "ui/home/HomeTabs.h"
#include "ui/home/MainScreen.h"
#include "ui/kit/Kit.h"

namespace Palwick {

View ChallengeTodayItem::Layout()
{
    // clang-format off
    return Card(Row(Space::Medium,
        Box(Icon("image", IconSize::Large, Colors::Faint).As("Loading", m_goLoading),
            Picture().As("Icon", m_rawImageTodayIcon).Fill().Rounded(Corner::Card),
            RedDot().As("ImageLoaded", m_imageLoaded),
            IconBadge("check", Colors::Green).As("Completed", m_goCompleted).Pin({1, 0}).Hidden()).Size(IconSize::Hero),
        Column(Space::Medium,
            Heading("").As("TextTodayDate", m_textTodayDate),
            Row(0, ButtonLabel("").Named("Text")).Justified(Align::Center).Height(kTouchSize)
                .Backed(Colors::Accent, Corner::Round).As("ImageButton", m_imageButton).Hidden()).Grow())
        .Padding(Space::Medium)).BlocksTouches().OnClick(this, &ChallengeTodayItem::OnClickButtonToday);
    // clang-format on
}

// Gives up the thumbnail this card has kept loaded.
void ChallengeTodayItem::OnDestroy()
{
    Pin({});
}

LevelInfoPtr ChallengeTodayItem::TodaysPicture() const
{
    return LevelManager::S().GetChallengeLevelByConfigID(DataManager::S().GetLevelIDByDate(Calendar::Today()));
}

void ChallengeTodayItem::RefreshTodayInfo()
{
    m_imageButton->SetActive(false);
    m_goLoading->SetActive(true);
    m_imageLoaded->SetActive(!DataManager::S().IsDailyChallengeLoaded(Calendar::Today()));
    StartRoutine(ShowTodayInfo());
}

// On a day without a picture it stops after the date, which leaves the loading icon up and the
// button hidden.
Routine ChallengeTodayItem::ShowTodayInfo()
{
    co_await NextFrame();
    m_textTodayDate->SetText(CalendarRules::DottedText(Calendar::Today()));
    const LevelInfoPtr picture = TodaysPicture();
    if (!picture) co_return;

    Pin(picture->UniqueName());
    // Without a texture the loading icon stays, so it also covers a thumbnail that couldn't be
    // loaded.
    const auto arrived = [this](Ref<Texture> texture) {
        m_goLoading->SetActive(!texture);
        m_rawImageTodayIcon->SetTexture(texture);
    };
    ResMgr::S().LoadLevelUIIcon(picture, {this, arrived});
    m_goCompleted->SetActive(picture->completed);
    // "Go" matches the one case in which a click leads to the challenge tab: a finished picture
    // outside the challenge screen.
    m_imageButton->FindInTree<Text>()->SetText(Term(picture->completed && !m_bInChallengeScreen ? "Go" : "Start"));
    m_imageButton->SetActive(true);
}

void ChallengeTodayItem::Pin(std::string uniqueName)
{
    // ResMgr may be gone already, as when the card is destroyed late; there is then nothing to
    // release.
    ResMgr* resources = ResMgr::Find();
    if (!resources) return;
    // The old name goes first. When the same picture is refreshed, the name then ends up
    // registered rather than removed.
    if (!m_strCachedLevelUIIcon.empty()) resources->RemoveMustCachedLevelUIIcon(m_strCachedLevelUIIcon);
    m_strCachedLevelUIIcon = std::move(uniqueName);
    if (!m_strCachedLevelUIIcon.empty()) resources->AddMustCachedLevelUIIcon(m_strCachedLevelUIIcon);
}

// The whole card takes the click, not just the button. The picture is looked up afresh, so after
// midnight it is the new day's.
void ChallengeTodayItem::OnClickButtonToday()
{
    const LevelInfoPtr picture = TodaysPicture();
    if (!m_imageButton->IsActive() || !picture) return;
    if (!picture->completed || m_bInChallengeScreen)
        GameManager::S().LevelSelected(picture, false);
    else if (MainScreen* home = MainScreen::Current())
        home->ShowSubScreen(kChallengeTabId);
}

} // namespace Palwick
