/*
 * Turns a message number into a name, which EventSystem uses in its warning. One table spans the
 * three enumerations, whose ranges follow each other without a gap.
 */
#include "framework/events/Messages.h"

#include <array>

namespace Zeltor {

namespace {

constexpr int kFirst = static_cast<int>(eUICommonMessage::BEGIN);
constexpr int kLast = static_cast<int>(ePropertyMessage::END);

// The order is that of the numbers, with each BEGIN and END in its place, so a name's index is its
// number less kFirst: NewDayRefresh is 1057 and stands at 57. A new message needs its name at the
// matching place here.
constexpr std::array kNames = {"BEGIN", "OpenPopup", "ClosePopup", "ChangeScreenState", "RefreshFBMessengerIcon",
    "UpdateMoreGameIconFinish", "RestartApp", "ShowPackageAnimation", "ShowPackageTime", "LoadingEnd",
    "PlayAddCoinAction", "RefreshCheckInData", "CheckOneDay", "ChangeBonusPage", "ShowTopBar",
    "NewDayRefreshChallengeNew", "END", "BEGIN", "BundleVersionUpdate", "ChangePrecent", "ProcessDailyChallengeOver",
    "RestartGame", "LevelConfigLoadFinishedEvent", "LevelUITextureUpdateEvent", "LevelLoadingEvent",
    "LevelLoadFinishedEvent", "LevelPlayedEvent", "LevelCompletedEvent", "LevelProgressDeletedEvent",
    "LevelUnlockedEvent", "LevelMainHasProcess", "ChallengeRefreshList", "FillLibraryList", "LibraryHasNewTopIds",
    "TestPopupDebugInfo", "ScrollLibraryToTop", "LevelPlayRecordingCompleted", "LevelColorCompleted",
    "LevelDownloadingEvent", "ChangeMainScreenPage", "RefreshChallengeProcess", "MyWorksScreenToCompleted",
    "MyWorksScreenRefreshAllData", "AutoColoring", "SettingShowCompleteLevel", "RefreshDailyTask", "ProcessAddExpOver",
    "ClearOutlineEffect", "SetupCategoryList", "PlayUnrewardLibraryLevel", "RefreshMainUIStarBox",
    "RefreshMainUILevelInfo", "RefreshMainUIDailySign", "RefreshMainUIDailyTask", "RefreshMainUITopCoin",
    "AutoColoringTryClickColorItem", "RefreshOutlineShaderEdgeAlphaThreshold", "NewDayRefresh", "FakeLevelIconLoading",
    "LevelIconInit", "LevelIconDebug", "RefreshChallengeRedPoint", "RefreshMyworkRedPoint", "END", "BEGIN",
    "ChangeHint", "ChangeCoin", "ChangeBackground", "ChangeBGEffect", "ChangeFrame", "RefreshBagNew",
    "RefreshBagButtonNew", "ChangeExp", "END"};
// 1073 - 1000 + 1 makes 74 names. This checks the count alone; the order has to be kept by hand.
static_assert(kNames.size() == kLast - kFirst + 1);

} // namespace

std::string MessageName(int key)
{
    // The range is tested before the subtraction, so no number outside it becomes an index: 1000
    // gives "BEGIN", 999 gives "999".
    return key >= kFirst && key <= kLast ? kNames[key - kFirst] : std::to_string(key);
}

} // namespace Zeltor
