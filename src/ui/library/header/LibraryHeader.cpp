/*
 * Builds the bar above the library's pictures and keeps its numbers current. The layout binds the
 * text, dot, icon and button of each card into its shortcut, and the refresh methods write through
 * those references, so they need the layout to have been built. A full refresh updates every part,
 * while each registered event updates just the part it concerns.
 */
#include "ui/library/header/LibraryHeader.h"

#include "content/catalogue/LevelManager.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "rewards/starbox/StarBoxOpening.h"
#include "ui/home/HomeTabs.h"
#include "ui/home/LevelBar.h"
#include "ui/home/SnapItems.h"
#include "ui/home/TopCoinItem.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

// A fixed count, independent of how many stars the next box needs.
constexpr int kStarsForRedPoint = 3;

constexpr float kCardHeight = 92;
constexpr float kCardGap = 14;
/// Small enough, with the inset before them, that the longest caption, Norwegian's "Stjernekiste", keeps the
/// smallest size of text.
constexpr float kMotifSize = 44;
constexpr float kMotifInset = Space::Small + Space::Tight * 2;
constexpr float kStarBarHeight = 4;

} // namespace

View LibraryHeader::Layout()
{
    // clang-format off
    const View starBar = Box(BarFill(Colors::Gold).As("ImgStarBox", m_imgStarBox))
        .Height(kStarBarHeight).DockBottom({Corner::Card, Space::Tight * 2});

    return Column(0,
        Row(0,
            Make<LevelBar>().Bind(m_levelBar),
            Spacer(),
            Make<TopCoinItem>().Bind(m_topCoinItem))
            .Height(kTopRowHeight),
        Row(kCardGap,
            ShortcutCard(m_challenge, "crown", Term("ShortcutChallenge")).Named("BtnChallenge").With<SnapChallengeItem>(),
            ShortcutCard(m_dailySign, "gift", Term("ShortcutSignIn")).Named("BtnDailySign").With<SnapSignItem>(),
            ShortcutCard(m_dailyTask, "target", Term("ShortcutGoals")).Named("BtnDailyTask").With<SnapTaskItem>(),
            ShortcutCard(m_starBox, "star", Term("ShortcutStarBox")).Named("BtnStarBox").Holding(starBar)
                .OnClick(this, &LibraryHeader::OnClickStarBox)))
        .Padding({Space::Margin, 0}).Size(kPageWidth, kHeight);
    // clang-format on
}

// The view writes its references into `shortcut`, so that must be a member that lives as long as
// the card. No click is attached here; the caller adds it or a component.
View LibraryHeader::ShortcutCard(Shortcut& shortcut, std::string_view motif, std::string caption)
{
    // clang-format off
    return Tappable(Card(
        Row(Space::Small,
            Motif(motif, kMotifSize).As("Icon", shortcut.icon),
            Column(0,
                LeftAligned(Caption(std::move(caption))),
                LeftAligned(Strong("")).As("Text", shortcut.count))
                .Grow(),
            RedDot().As("RedPoint", shortcut.redPoint).Hidden())))
        .Padding({kMotifInset, 0, Space::Small, 0}).Height(kCardHeight).Grow().Bind(shortcut.button);
    // clang-format on
}

void LibraryHeader::Shortcut::Show(int done, int total, bool hasNews) const
{
    count->SetText(fmt::format("{}/{}", done, total));
    redPoint->SetActive(hasNews);
}

void LibraryHeader::OnCreate()
{
    // This card has no progress to show, so its text is set once here and its red dot stays
    // hidden.
    m_challenge.count->SetText(Term("ShortcutPlay"));

    EventSystem& events = EventSystem::S();
    events.Register(eGameMessage::RefreshMainUIStarBox, this, &LibraryHeader::RefreshStarBox);
    events.Register(eGameMessage::RefreshMainUIDailySign, this, &LibraryHeader::RefreshDailySign);
    events.Register(eGameMessage::RefreshMainUIDailyTask, this, &LibraryHeader::RefreshDailyTask);
    events.Register(eGameMessage::RefreshMainUILevelInfo, this, [this] { m_levelBar->Refresh(); });
    events.Register(eGameMessage::RefreshMainUITopCoin, this, [this] { m_topCoinItem->ForceRefreshCoinToNumber(); });
}

void LibraryHeader::Refresh()
{
    m_levelBar->Refresh();
    RefreshDailyTask();
    RefreshDailySign();
    RefreshStarBox();
    m_topCoinItem->ForceRefreshCoinToNumber();
}

void LibraryHeader::RefreshDailySign()
{
    // Exactly one of the two cards is active at a time. While the sign-in is closed its count is
    // left as it was, since nobody sees it; the refresh that finds it open fills it in.
    const bool isOpen = LevelManager::checkInFirstOpen.Get() == 1;
    m_dailySign.button->SetActive(isOpen);
    m_challenge.button->SetActive(!isOpen);
    if (!isOpen) return;
    m_dailySign.Show(SignIn::GetSevenDayCheckInDays(), SignIn::kStreakDays, !SignIn::IsSevenDayTodayCheckIn());
}

void LibraryHeader::RefreshDailyTask()
{
    const DataManager& data = DataManager::S();
    // Either kind of unclaimed reward is enough to light the dot.
    m_dailyTask.Show(data.GetTaskNewFinishedCount(), static_cast<int>(data.GetAllDailyTaskNewInfos().size()),
        data.HasTaskNewFinishUnCalim() || data.HasTaskNewBoxFinishUnCalim());
}

void LibraryHeader::RefreshStarBox()
{
    const int stars = StarBoxes::starNewCount.Get();
    const int needed = StarBoxes::GetStarBoxOpenStar();
    m_starBox.Show(stars, needed, stars >= kStarsForRedPoint);
    // The casts keep the fraction: 4 stars of 10 fill 0.4 of the bar, where whole numbers would
    // give 0. With 12 of 10 the bar stops at full, though the text still reads 12/10.
    m_imgStarBox->SetFillAmount(Clamp01(static_cast<float>(stars) / static_cast<float>(needed)));
}

void LibraryHeader::OnClickStarBox()
{
    // Nothing is presented unless the box really opened. The card's icon is handed over with it.
    if (TryOpenStarBox()) PresentStarBox(m_starBox.icon);
}

} // namespace Palwick
