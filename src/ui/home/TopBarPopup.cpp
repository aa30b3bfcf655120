/*
 * Holds the test tools and the coin counter, each with its own rule for being seen. The tools
 * follow the current tab, which MainScreen passes in on a switch and OnShowing looks up. The
 * counter appears for a coin flight and fades out again. Both sit in m_content, which is switched
 * off while covering pop-ups are open.
 */
#include "ui/home/TopBarPopup.h"

#include "engine/anim/Tweens.h"
#include "framework/events/EventSystem.h"
#include "platform/bridge/NimJni.h"
#include "ui/home/HomeBar.h"
#include "ui/home/HomeTabs.h"
#include "ui/home/MainScreen.h"
#include "ui/home/TopCoinItem.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

/// Long enough for the last coin to land and be counted.
constexpr float kCoinVisitSeconds = 2.5f;
constexpr float kCoinFadeSeconds = 0.25f;
/// Just past the level bar that the library and my works start their top rows with.
constexpr float kToolsLeft = 270;

} // namespace

TopBarPopup::TopBarPopup() : Popup(HomeBarOptions()) {}

View TopBarPopup::Layout()
{
    const auto openTestMenu = [] { UIManager::S().ShowPopup(eUIPopupClassName::Test); };
    const auto askForMore = [] { EventSystem::S().Send(eUICommonMessage::UpdateMoreGameIconFinish); };
    // clang-format off
    const View testButtons = Row(Space::Small,
        IconButton("bug_report").Named("ButtonTest").OnClick(this, openTestMenu),
        IconButton("apps").As("ButtonMore", m_buttonMore).OnClick(this, askForMore)).Bind(m_testButtons);

    // With the test switch off the tools are not built, so m_testButtons and m_buttonMore stay
    // empty.
    return Box(
        PageColumn(Box(
            Box(NimJni::IsTestOn("test") ? testButtons.Pin(Anchor::Left, {kToolsLeft, 0}) : Box(),
                Make<TopCoinItem>().Pin(Anchor::Right, {Space::Margin, 0}).Bind(m_goTopCoinItem).Alpha().Bind(m_coinGroup))
                .Height(kTopRowHeight).DockTop()))
            .As("Content", m_content));
    // clang-format on
}

void TopBarPopup::FitToolsTo(std::string_view tab)
{
    if (!m_testButtons) return;
    m_testButtons->SetActive(tab != kChallengeTabId);
    m_buttonMore->SetActive(tab != kMyWorksTabId);
}

void TopBarPopup::OnCreate()
{
    EventSystem& events = EventSystem::S();
    events.Register(eUICommonMessage::OpenPopup, this, [this](const Args& shown) { CountCoveringPopup(shown, 1); });
    events.Register(eUICommonMessage::ClosePopup, this, [this](const Args& shown) { CountCoveringPopup(shown, -1); });
    events.Register(eUICommonMessage::PlayAddCoinAction, this, &TopBarPopup::OnPlayAddCoinAction);
}

void TopBarPopup::OnShowing(const Args&)
{
    // A visit left over from an earlier showing must not go on, so the counter starts out of sight
    // and with the true balance.
    m_coinVisit.Kill();
    m_coinGroup->SetShown(false);
    m_goTopCoinItem->ForceRefreshCoinToNumber();
    const MainScreen* home = MainScreen::Current();
    // When the home screen is not the current one, the tools are placed as for the library.
    FitToolsTo(home ? home->GetCurrentSubScreenName() : kLibraryTabId);
}

void TopBarPopup::CountCoveringPopup(const Args& payload, int change)
{
    if (payload.Size() != 1 || !payload.GetOr<bool>(0)) return;
    // Two covering pop-ups take the count to 2, and the content returns when both have closed. The
    // floor of 0 absorbs a close whose opening was not counted.
    m_nAutoHideCount = std::max(m_nAutoHideCount + change, 0);
    // The pop-up's own node follows its state alone: a closed bar stays away, and its fades run to their end.
    m_content->SetActive(m_nAutoHideCount == 0);
}

void TopBarPopup::OnPlayAddCoinAction(const Args& payload)
{
    const int* coins = payload.Find<int>(0);
    // Nothing plays while the content is switched off. The counter may itself be out of sight
    // here, so hiding it through its group must leave its node active.
    if (!coins || !m_goTopCoinItem->GetNode().IsActiveInTree()) return;
    m_goTopCoinItem->PlayFlyCoinAnimation(*coins);

    // Otherwise an earlier visit could fade the counter out while the new coins are still flying.
    m_coinVisit.Kill();
    m_coinGroup->SetShown(true);
    // The counter stays for 2.5 seconds and fades for 0.25, so a visit lasts 2.75 seconds.
    m_coinVisit = Sequence(*this)
                      .Wait(kCoinVisitSeconds)
                      .Append(Tweens::Fade(*m_coinGroup, 0, kCoinFadeSeconds))
                      .Call(this, [this] { m_coinGroup->SetShown(false); });
}

} // namespace Palwick
