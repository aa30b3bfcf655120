#pragma once

#include <string>

// The messages of the event bus. The three ranges share one space of numbers; a comment gives a message's payload.

namespace Zeltor {

enum class eUICommonMessage {
    BEGIN = 1000,
    OpenPopup = 1001,  ///< bool: it is shown with the top bar
    ClosePopup = 1002, ///< bool: it was shown with the top bar
    ChangeScreenState = 1003,
    RefreshFBMessengerIcon = 1004,
    UpdateMoreGameIconFinish = 1005,
    RestartApp = 1006,
    ShowPackageAnimation = 1007, ///< Vec2: where from
    ShowPackageTime = 1008,
    LoadingEnd = 1009,
    PlayAddCoinAction = 1010, ///< int: the coins added
    RefreshCheckInData = 1011,
    CheckOneDay = 1012,
    ChangeBonusPage = 1013,
    ShowTopBar = 1014,
    NewDayRefreshChallengeNew = 1015,
    END = 1016,
};

enum class eGameMessage {
    BEGIN = 1017,
    BundleVersionUpdate = 1018,
    ChangePrecent = 1019,
    ProcessDailyChallengeOver = 1020,
    RestartGame = 1021,
    LevelConfigLoadFinishedEvent = 1022,
    LevelUITextureUpdateEvent = 1023, ///< LevelInfoPtr, Ref<Texture>: its new thumbnail
    LevelLoadingEvent = 1024,
    LevelLoadFinishedEvent = 1025,    ///< bool: it loaded
    LevelPlayedEvent = 1026,          ///< LevelInfoPtr
    LevelCompletedEvent = 1027,       ///< LevelInfoPtr
    LevelProgressDeletedEvent = 1028, ///< LevelInfoPtr
    LevelUnlockedEvent = 1029,
    LevelMainHasProcess = 1030, ///< LevelInfoPtr
    ChallengeRefreshList = 1031,
    FillLibraryList = 1032,
    LibraryHasNewTopIds = 1033,
    TestPopupDebugInfo = 1034, ///< std::string
    ScrollLibraryToTop = 1035,
    LevelPlayRecordingCompleted = 1036,
    LevelColorCompleted = 1037,   ///< int: the colour, from 0
    LevelDownloadingEvent = 1038, ///< LevelResDownloadState, then what that state brings
    ChangeMainScreenPage = 1039,  ///< int: the sub-screen now shown
    RefreshChallengeProcess = 1040,
    MyWorksScreenToCompleted = 1041,
    MyWorksScreenRefreshAllData = 1042,
    AutoColoring = 1043,             ///< the regions to colour
    SettingShowCompleteLevel = 1044, ///< int: 0 or 1
    RefreshDailyTask = 1045,
    ProcessAddExpOver = 1046,
    ClearOutlineEffect = 1047,
    SetupCategoryList = 1048,
    PlayUnrewardLibraryLevel = 1049,
    RefreshMainUIStarBox = 1050,
    RefreshMainUILevelInfo = 1051,
    RefreshMainUIDailySign = 1052,
    RefreshMainUIDailyTask = 1053,
    RefreshMainUITopCoin = 1054,
    AutoColoringTryClickColorItem = 1055, ///< bool
    RefreshOutlineShaderEdgeAlphaThreshold = 1056,
    NewDayRefresh = 1057,
    FakeLevelIconLoading = 1058,
    LevelIconInit = 1059,
    LevelIconDebug = 1060,
    RefreshChallengeRedPoint = 1061,
    RefreshMyworkRedPoint = 1062,
    END = 1063,
};

enum class ePropertyMessage {
    BEGIN = 1064,
    ChangeHint = 1065, ///< eCurrencyId, int change, bool animate
    ChangeCoin = 1066, ///< nothing, or int change and bool animate
    ChangeBackground = 1067,
    ChangeBGEffect = 1068,
    ChangeFrame = 1069,
    RefreshBagNew = 1070, ///< nothing, or "my_works"
    RefreshBagButtonNew = 1071,
    ChangeExp = 1072,
    END = 1073,
};

/// "NewDayRefresh"; the digits of a number that is no message.
std::string MessageName(int key);

} // namespace Zeltor
