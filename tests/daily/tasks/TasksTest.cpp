/*
 * Runs the popup chains on three sample tasks, and then the whole game through scripted play, to
 * check which task popups come, in what order and how often. In the chain tests the tasks write to
 * one shared list, and its order is the result. The game tests change remote values, platform
 * answers or the clock, often restart the game to see what outlasts it, and then look at the scene
 * or at stored task state.
 */
#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "daily/tasks/TaskBackup.h"
#include "daily/tasks/TasksMgr.h"
#include "framework/events/EventSystem.h"
#include "platform/services/KelCloud.h"
#include "player/DataManager.h"
#include "support/GameTest.h"

using namespace Palwick;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Notes its name when it is shown, and keeps its chain waiting.
class SampleTask : public BaseTask {
public:
    SampleTask(const Traits& traits, std::vector<std::string_view>& shown) : BaseTask(traits), m_shown(shown) {}

    // Both kinds of popup are on offer, and both end in the same code, so one sample task serves
    // the launch chain and the home chain alike.
    bool HasAppLaunchNotificationUI() const override { return true; }
    void ShowAppLaunchNotificationUI(const Action& finished) override { ShowBackToHomeNotificationUI(finished); }
    bool HasBackToHomeNotificationUI() const override { return true; }
    void ShowBackToHomeNotificationUI(const Action& finished) override
    {
        m_shown.push_back(traits.taskName);
        // Kept rather than called: the chain stands still until the test calls it. Another showing
        // of the same task replaces it.
        close = finished;
    }

    Action close;

private:
    std::vector<std::string_view>& m_shown;
};

class PopupChainTest : public testing::Test, public Object {
protected:
    using Group = eTaskAppLaunchGroup;
    using Priority = eTaskAppLaunchPriority;

    // Stands before the tasks, because their constructors take a reference to it.
    std::vector<std::string_view> m_shown;
    SampleTask m_goals{{eTaskID::DailyTask, "goals", 1, Group::DailyBonus, Priority::DailyBonnus}, m_shown};
    SampleTask m_rate{{eTaskID::Rate, "rate", 1, Group::DailyBonus, Priority::CityMgr}, m_shown};
    SampleTask m_bonus{{eTaskID::UpdateBonus, "bonus", 1, Group::UpdateBonus, Priority::UpdateBonus, true, 5}, m_shown};
    const Tasks m_tasks{&m_goals, &m_rate, &m_bonus};
    // Writes to the same list as the tasks, so the end has its place in the order too.
    const Action m_end{this, [this] { m_shown.emplace_back("end"); }};
};

TEST_F(PopupChainTest, ComingHomeGoesByPriorityThenIdAndARestartSupersedes)
{
    BackToHomeChain chain;
    chain.Start(m_tasks, m_end);
    // A copy, because the second Start shows the bonus again and puts a new action into close.
    const Action stale = m_bonus.close;
    chain.Start(m_tasks, m_end);
    // Belongs to the chain that was replaced. If it still counted, "rate" would come here, and the
    // closing below would be out of step.
    stale();
    // The goals are closed twice: the first time ends the chain, and the second must not add
    // another "end".
    for (SampleTask* task : {&m_bonus, &m_rate, &m_goals, &m_goals})
        task->close();
    EXPECT_THAT(m_shown, ElementsAre("bonus", "bonus", "rate", "goals", "end"));
}

TEST_F(PopupChainTest, ALaunchShowsOneOfEachGroupAndKeepsWhatIsLoadingOrInsists)
{
    AppLaunchChain chain;
    m_bonus.isAppLaunchNotificationWaitingForLoad = true;
    chain.Start(m_tasks);
    // The bonus is still loading, so it is passed over for now. The goals and the rating share a
    // group, and the goals take its one place.
    chain.Poll();
    m_goals.close();
    chain.Stop();
    m_bonus.isAppLaunchNotificationWaitingForLoad = false;
    // The bonus could be shown by now, but a stopped chain must not start anything on a poll.
    chain.Poll();
    EXPECT_THAT(m_shown, ElementsAre("goals"));

    // Takes up the bonus that was passed over. The rating stays out, as its group has had its
    // popup.
    chain.ShowRemaining(m_end);
    m_bonus.close();
    EXPECT_THAT(m_shown, ElementsAre("goals", "bonus", "end"));
}

using TasksTest = Testing::GameTest;

TEST_F(TasksTest, AnUpgradeGivesItsBonusOnce)
{
    Play("home\nwait 2");
    EXPECT_FALSE(Sees("UpdateBonusPopup"));
    SetAnswer("getAppVersion", "9.0.0");
    SetAnswer("getAppVersionCode", 90000);
    Restart();
    Play("until UpdateBonusPopup\nwait 3\nback\nwait 4");
    // The same version starts a second time, which must not count as another upgrade.
    Restart();
    Play("home\nwait 2");
    EXPECT_FALSE(Sees("UpdateBonusPopup"));
    // Without a popup a second bonus could still be paid unseen, so the coins are checked as well:
    // 155 in all.
    EXPECT_EQ(DataManager::S().CoinNum(), 80 + 75);
}

TEST_F(TasksTest, ANewerVersionIsOfferedOnceARunAndAMalformedOneNever)
{
    SetRemote("01_CurrentVersion", "9.x.0");
    Play("home\nwait 2");
    EXPECT_FALSE(Sees("NewUpdatePopup"));

    SetRemote("01_CurrentVersion", "9.0.0");
    Restart();
    Play("home\nuntil NewUpdatePopup\nwait 1\ntap NewUpdatePopup/ButtonClose\nwait 1");
    // The game's own restart message, unlike Restart() above, stays within the run, so the offer
    // that was closed must not come back.
    EventSystem::S().Send(eUICommonMessage::RestartApp);
    Play("home\nwait 2");
    EXPECT_FALSE(Sees("NewUpdatePopup"));
}

TEST_F(TasksTest, AForcedUpdateCannotBeDismissed)
{
    SetRemote("01_CurrentVersion", "9.0.0");
    SetRemote("01_ForceUpdateMinVersion", "8.0.0");
    // After the tap on the update button the popup has to outlast three presses of the back key,
    // each with a second to take effect.
    Play("home\nuntil NewUpdatePopup\nwait 1\ntap NewUpdatePopup/ButtonUpdate\nback\nwait 1\nback\nwait 1\nback\nwait "
         "1");
    EXPECT_TRUE(Sees("NewUpdatePopup"));
    EXPECT_FALSE(Sees("NewUpdatePopup/ButtonClose"));
    // One element exactly: the tap opened the store page, and the back keys opened nothing more.
    EXPECT_THAT(m_openedLinks, ElementsAre(HasSubstr("/store/apps/details?id=")));
}

TEST_F(TasksTest, ComingHomeBringsTheSignInAndThenTheGoals)
{
    Play("home");
    for (int picture = 0; picture < 2; ++picture) {
        LevelManager::S().LevelComplete(LevelManager::S().AllLevelInfos().at(picture)->ConfigId());
        DataManager::totalWinCount.Add();
    }
    DataManager::S().AddDailyTaskNewProgress(DailyTaskNewConditionType::UseItem);
    Restart();
    // The long wait shows that the goals do not come up over a sign-in that is still open.
    Play("until SevenDayCheckInPopup\nwait 6");
    EXPECT_FALSE(Sees("DailyTaskPopup"));
    // Goes back until the goals appear, three times at most, so a chain that is stuck fails the
    // test instead of hanging it.
    for (int backs = 0; backs < 3 && !Sees("DailyTaskPopup"); ++backs)
        Play("back\nwait 3");
    EXPECT_TRUE(Sees("DailyTaskPopup"));
}

TEST_F(TasksTest, ACountdownRunsOnTheServersClockAndOutlastsARestart)
{
    SetAnswer("getServerTime", 1'800'000'000.75);
    Play("home");
    TasksMgr::SetTaskStartCountDown(eTaskID::Rate, 60);
    // The fraction of the server's time is dropped from the date: 1,800,000,000.75 and 60 seconds
    // give 1,800,000,060. It is kept in the time that remains, which is therefore 59.25. A task
    // without a countdown has the date 0.
    EXPECT_EQ(TasksMgr::GetCountDownFireDate(eTaskID::Rate), 1'800'000'060);
    EXPECT_EQ(TasksMgr::GetTaskRemainTimes(eTaskID::Rate, true), 59.25f);
    EXPECT_EQ(TasksMgr::GetCountDownFireDate(eTaskID::FBInvite), 0);

    SetAnswer("getServerTime", 1'800'000'100.0);
    Restart();
    // The date was kept over the restart: 060 less 100 is -40. With true as the second argument, a
    // countdown that is over gives 0 instead.
    EXPECT_EQ(TasksMgr::GetTaskRemainTimes(eTaskID::Rate, false), -40);
    EXPECT_EQ(TasksMgr::GetTaskRemainTimes(eTaskID::Rate, true), 0);
}

TEST_F(TasksTest, ATaskIsActiveFromItsLevelUntilItIsFinished)
{
    Play("home");
    TasksMgr& tasks = TasksMgr::S();
    const auto isActive = [&](eTaskID id) {
        // Exactly one, so a task that is listed twice fails as well.
        return std::ranges::count(tasks.GetAllUserBasicTasks(), tasks.GetTaskById(id)) == 1;
    };
    const std::pair<int, eTaskID> winsNeeded[] = {
        {1, eTaskID::SevenDayCheckIn}, {4, eTaskID::Rate}, {5, eTaskID::FBInvite}};
    for (const auto& [needed, id] : winsNeeded) {
        // One win short and then just enough: the rating is off at 3 and on at 4. Over the whole
        // table the counter goes 0, 1, 3, 4, 4, 5 and so never falls.
        for (const int wins : {needed - 1, needed}) {
            DataManager::totalWinCount.Set(wins);
            // Setting the counter is not enough here; the list is looked at after this call.
            tasks.OnLevelUp();
            EXPECT_EQ(isActive(id), wins == needed) << wins << " of " << needed;
        }
    }

    tasks.SetTaskIsFinished(eTaskID::Rate, false);
    tasks.SetTaskIsFinished(eTaskID::TaskBackup, true);
    tasks.OnLevelUp();
    EXPECT_FALSE(isActive(eTaskID::Rate));
    EXPECT_EQ(TasksMgr::GetTaskFinishedTimes(eTaskID::Rate), 0) << "only a task that repeats is counted";
    EXPECT_FALSE(TasksMgr::GetTaskIsFinished(eTaskID::TaskBackup)) << "the manager has no such task";
}

TEST_F(TasksTest, TheTickNotesANewDayUntilItIsStopped)
{
    Play("home\nclock 2026-03-11 12:00\nwait 2");
    EXPECT_EQ(TaskSettings::Public().GetString("PreDate"), "2026-03-11");
    // The tick comes about once a second, so that is the time between two of them.
    EXPECT_NEAR(TasksMgr::S().GetDeltaTime(), 1, 0.05f);
    TasksMgr::S().OnStop();
    // The date moves on by a day, but without the tick nobody writes it down.
    Play("clock 2026-03-12 12:00\nwait 2");
    EXPECT_EQ(TaskSettings::Public().GetString("PreDate"), "2026-03-11");
}

TEST_F(TasksTest, ABackupIsSentOnlyForAPlayerWhoChoseIt)
{
    SwitchOn("TestBackup");
    SetAnswer("adjustGetAdid", "device-1");
    KelCloud::Start("test");
    DataManager::totalWinCount.Set(4);
    TaskBackup backup;
    // The player has not chosen a backup yet, so this call must send nothing. The single push and
    // the single toast expected below prove it.
    backup.BackupWithDeviceID();
    TaskSettings::Of(eTaskID::TaskBackup).SetBool("IsSelectedSave", true);
    backup.BackupWithDeviceID();

    // The reply comes some frames later, and the calls are worth reading only once its toast is
    // there.
    ASSERT_TRUE(RunUntil([&] { return CallCount("toast") > 0; }));
    EXPECT_THAT(CallTexts("pushDeviceData"), ElementsAre(HasSubstr("QV_TOTALWIN")));
    EXPECT_THAT(CallTexts("toast"), ElementsAre(HasSubstr("finished")));
    EXPECT_EQ(backup.CachedDeviceId(), "device-1");
}

} // namespace
