/*
 * Builds a testers' menu and a library feed panel that share one page, with one of the two shown
 * at a time. Buttons whose work needs nothing of the pop-up call free functions; the others call
 * methods, which write changed values back to the labels where a label shows them. OnShowing puts
 * the page in its start state through ShowValues and ShowInfoPanel. Changes to the feed go through
 * GrowLibrary, whether a press or the repeating timer asks for them. That timer must not outlast
 * the panel, so switching panels and hiding the pop-up both stop it.
 */
#include "player/debug/TestPopup.h"

#include "content/feed/CardPickVersionBManager.h"
#include "content/updates/UpdateMgr.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/InputField.h"
#include "framework/config/RynGameConfig.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/SDKAdjust.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr int kTestCoins = 1000;
constexpr int kTestBrushes = 10;
constexpr int kSampledFinishCounts = 20;
constexpr float kAutoTestPeriod = 1;
constexpr StoredText kLevelTestVersion{"level_test_version"};
constexpr StoredInt kLowDevices{"TestLowDevices", 0, Storage::Direct};

void ClearCheckIn()
{
    // Every record is of another month than this one.
    DataManager::S().ClearOtherMonthRecords(1970, 1);
    // Sent after the records have changed, so that a listener that reads them again sees the new
    // state.
    EventSystem::S().Send(eUICommonMessage::RefreshCheckInData);
}

void AddCoins()
{
    // The drawn count goes only into the log, to sample the rate; the coins added do not depend on
    // it.
    const int count = Random::S().Range(0, kSampledFinishCounts);
    Log::i("finishCount:{} ERate:{}", count, DataManager::GetWinGameExceedRate(count));
    DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, kTestCoins, true);
}

void AddBrushes()
{
    DataManager::S().AddCurrency(ConstData::eCurrencyId::Brush, kTestBrushes, true);
}

void BecomeLevelTestPlayer()
{
    kLevelTestVersion.Set(NimJni::GetAppVersion() + ".1");
    EventSystem::S().Send(eUICommonMessage::RestartApp);
}

void RefreshDailyTasks()
{
    // The legacy tasks and the daily goals keep separate records, so each needs its own restart.
    DataManager::S().RefreshDailyTaskInfos();
    DataManager::S().RefreshDailyTaskNewInfos();
}

void UnlockBackgrounds()
{
    DataManager::S().UnlockAllBackground();
}

// Takes the growing step as a pointer to a member, so that Refresh and Auto share what must
// surround it: the bundle updates are cancelled before it, where the configuration asks for that,
// and the list is refilled after it.
void GrowLibrary(void (CardPickVersionBManager::*grow)())
{
    if (RynGameConfig::Current().IsUnloadAllBundleUpdate()) UpdateMgr::S().CancelAllBundleUpdate("");
    (CardPickVersionBManager::S().*grow)();
    EventSystem::S().Send(eGameMessage::FillLibraryList);
}

View MenuButton(std::string text)
{
    return SecondaryButton(std::move(text), ButtonSize::Compact).Grow();
}

View TextField(std::string placeholder)
{
    // Finds the parts by the names given to them in the Box below. A renamed child must be renamed
    // here too, since the results are dereferenced without a check.
    const auto connect = [](Node& node) {
        node.Add<InputField>().SetParts(node.FindChild("Text")->Get<Text>(), *node.FindChild("Placeholder"));
    };
    return Box(Caption(std::move(placeholder)).Named("Placeholder").Fill(), Strong("").Named("Text").Fill())
        .Backed(Colors::Card, Corner::Card)
        .Height(kTouchSize)
        .Do(connect);
}

} // namespace

View TestPopup::Layout()
{
    // Both panels lie in the same Box, and ShowInfoPanel makes one active and the other inactive.
    return Page(std::string("Test"), BackButton().Named("ButtonClose").OnClick(Closing(false)),
        Box(Menu().Bind(m_menu), InfoPanel().As("InfoPanel", m_goInfoPanel)));
}

View TestPopup::Menu()
{
    // clang-format off
    return Column(Space::Medium,
        Row(Space::Medium,
            MenuButton("Add coins").Named("ButtonAddCoin").OnClick(AddCoins),
            MenuButton("Add brushes").Named("ButtonAddBrush").OnClick(AddBrushes)),
        Row(Space::Medium,
            MenuButton("Add levels").Named("ButtonAddLevel").OnClick(this, &TestPopup::OnClickAddLevel),
            TextField("1").Grow().As("TextLevel", m_textLevel)),
        Row(Space::Medium,
            MenuButton("Add a star box").Named("ButtonAddStarBox").OnClick(this, &TestPopup::OnClickAddStarBox),
            Strong("").Grow().As("TextStarBox", m_textStarBox)),
        Row(Space::Medium,
            MenuButton("Clear check-ins").Named("ButtonClearCheckIn").OnClick(ClearCheckIn),
            MenuButton("Clear guides").Named("ButtonClearAdGuides").OnClick(this, &TestPopup::OnClickClearAdGuides)),
        Row(Space::Medium,
            MenuButton("New daily goals").Named("ButtonRefreshDailyTask").OnClick(RefreshDailyTasks),
            MenuButton("All backgrounds").Named("ButtonUnlockAllBackground").OnClick(UnlockBackgrounds)),
        Row(Space::Medium,
            MenuButton("Level test player").Named("ButtonLevelTestPlayer").OnClick(BecomeLevelTestPlayer),
            MenuButton("").As("ButtonLowDevices", m_textLowDevices).OnClick(this, &TestPopup::OnClickLowDevices)),
        Row(Space::Medium,
            MenuButton("Library feed").Named("ButtonCardPick").OnClick(this, [this] { ShowInfoPanel(true); })),
        Note("").As("TextUserId", m_textUserId))
        .Fill({Space::Margin, 0});
    // clang-format on
}

View TestPopup::InfoPanel()
{
    // clang-format off
    return Column(Space::Medium,
        Row(Space::Small,
            MenuButton("Info").Named("ButtonInfoPanelInfo").OnClick(this, &TestPopup::OnClickInfo),
            MenuButton("Refresh").Named("ButtonInfoPanelRefresh").OnClick(this, &TestPopup::OnClickRefresh),
            MenuButton("Auto").Named("ButtonInfoPanelAutoTest").OnClick(this, &TestPopup::OnClickAutoTest),
            MenuButton("Close").Named("ButtonInfoPanelClose").OnClick(this, [this] { ShowInfoPanel(false); })),
        Scroller(Axis::Vertical, Column(0, LeftAligned(Note("")).Tint(Colors::Ink).As("TextInfoPanel", m_textInfoPanel)))
            .Grow())
        .Fill({Space::Margin, 0});
    // clang-format on
}

void TestPopup::OnCreate()
{
    // A report replaces the whole text of the panel; one without a string as its first argument
    // leaves it empty.
    EventSystem::S().Register(eGameMessage::TestPopupDebugInfo, this,
        [this](const Args& report) { m_textInfoPanel->SetText(report.GetOr<std::string>(0)); });
}

void TestPopup::OnShowing(const Args&)
{
    m_textUserId->SetText("AdjustId: " + SDKAdjust::AdjustGetAdid());
    ShowValues();
    ShowInfoPanel(false);
}

void TestPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    // The timer was posted to repeat for ever, so without this a hidden pop-up could go on growing
    // the library.
    Timer::Stop(m_autoTestTimer);
}

void TestPopup::OnClickClearAdGuides()
{
    DataManager::ClearForceGuides();
    Close(false);
}

void TestPopup::OnClickAddStarBox()
{
    DataManager::openStarBoxCount.Add();
    // The label holds a copy of the count, so it has to be written again after each change.
    ShowValues();
}

// Raises the player by the number typed, or by one when the field is empty. At level 5, "3" gives
// target 8, and the experience added is what GetNextLevelNeedExpNew(7) returns less what the
// player has. Text that is no number counts as 0, and then, as with a negative number or at
// kMaxLevel, the target is not above the present level and nothing happens.
void TestPopup::OnClickAddLevel()
{
    const std::string& input = m_textLevel->GetText();
    const int levels = input.empty() ? 1 : ParseInt(input).value_or(0);
    DataManager& data = DataManager::S();
    // The saturating sum keeps a huge input from overflowing before the cap is applied.
    const int target = std::min(SaturatingAdd(data.Level(), levels), kMaxLevel);
    if (target <= data.Level()) return;
    data.AddExpNew(data.GetNextLevelNeedExpNew(target - 1) - data.ExpNew());
    EventSystem::S().Send(eGameMessage::RefreshMainUILevelInfo);
}

void TestPopup::OnClickLowDevices()
{
    kLowDevices.Set(kLowDevices.IsOn() ? 0 : 1);
    ShowValues();
}

void TestPopup::ShowValues()
{
    m_textStarBox->SetNumber(DataManager::openStarBoxCount.Get());
    m_textLowDevices->SetText(kLowDevices.IsOn() ? "LowDevices:On" : "LowDevices:Off");
}

// Stops the auto run and empties the text in both directions, so the panel opens blank and idle
// each time.
void TestPopup::ShowInfoPanel(bool isShown)
{
    Timer::Stop(m_autoTestTimer);
    m_textInfoPanel->SetText("");
    m_goInfoPanel->SetActive(isShown);
    m_menu->SetActive(!isShown);
}

void TestPopup::OnClickInfo()
{
    m_textInfoPanel->SetText(CardPickVersionBManager::S().DebugGetInfo());
}

void TestPopup::OnClickRefresh()
{
    // This button adds levels through AddRecommendLevelsA, while the auto run uses the manager's
    // Refresh. The text is read afterwards, so it shows the grown feed.
    GrowLibrary(&CardPickVersionBManager::AddRecommendLevelsA);
    OnClickInfo();
}

void TestPopup::OnClickAutoTest()
{
    // The held id tells whether a run is on: with one, the press stops it; at kNone, the press
    // starts a new one.
    if (m_autoTestTimer != Timer::kNone) return Timer::Stop(m_autoTestTimer);
    const auto scroll = [] { GrowLibrary(&CardPickVersionBManager::Refresh); };
    m_autoTestTimer = Timer::S().Post2Scale({this, scroll}, kAutoTestPeriod, Timer::kForever);
}

} // namespace Palwick
