#pragma once

namespace Zeltor {

/// The numbers are part of the tasks' stored keys, so those of tasks that are gone keep their places.
enum class eTaskID {
    Start,
    DailySign,
    RetainBonus,
    Rate,
    FBInvite,
    MagicWand,
    UpdateBonus,
    UpdateChecker,
    TaskIdlePush,
    TaskDailyChallenge,
    TaskNightPush,
    TaskNoonPush,
    CrossPromotion,
    LevelUpReward,
    LanguageSetting,
    TaskBackup,
    UIGuide,
    CityMgr,
    ResLoader,
    StarChest,
    SpeedTest,
    SevenDayCheckIn,
    DailyTask,
};

enum class eTaskType { Base, BasicTask };

enum class eTaskAppLaunchGroup {
    UnSet = 0,
    CityMgr = 500,
    UIGuide = 600,
    LevelUpReward = 700,
    DailyBonus = 800,
    RetainBonus = 900,
    UpdateBonus = 1000,
    LanguageSetting = 1100,
};

enum class eTaskAppLaunchPriority {
    UnSet = 0,
    CityMgr = 501,
    UIGuide = 601,
    LevelUpReward = 701,
    DailyBonnus = 801,
    StarChest = 901,
    RetainBonus = 1001,
    UpdateBonus = 1101,
    LanguageSetting = 1201,
};

} // namespace Zeltor
