#include "engine/storage/Preferences.h"
#include "platform/lives/RynRecovery.h"
#include "platform/lives/RynTimerMgr.h"
#include "platform/server/RynGameData.h"
#include "support/PluginTest.h"

namespace {

using namespace Engine;
using namespace testing;

class LivesTest : public Testing::PluginTest {
protected:
    static constexpr double kStart = 1'800'000'000;

    RynRecovery& Start(int storedLives, double storedStamp)
    {
        Preferences::SetInt("keyHearts", storedLives);
        RynGameData::S().heartStamp = storedStamp;
        auto& recovery = Scene::S().AddRoot("Global").Add<RynRecovery>();
        recovery.nowTimeStampDelegate = {this, [this] { return m_now; }};
        RynGameData::S().Connect(recovery);
        Tick();
        m_calls.clear();
        return recovery;
    }

    void Pass(double seconds)
    {
        m_now += seconds;
        RunFor(1.1f);
    }

    double m_now = kStart;
};

TEST_F(LivesTest, AFreshInstallFillsUpFromOneAndStopsAtTen)
{
    RynRecovery& lives = Start(0, 0);
    EXPECT_EQ(lives.Times(), 1);
    Pass(299);
    EXPECT_EQ(lives.Times(), 1);
    EXPECT_EQ(lives.GetCountDown(), 1);
    Pass(1 + 2 * 300 + 40);
    EXPECT_EQ(RynGameData::S().Hearts(), 4);
    EXPECT_EQ(lives.GetCountDown(), 260);

    Pass(100'000);
    EXPECT_EQ(lives.Times(), 10);
    EXPECT_EQ(RynGameData::S().Hearts(), 10);
    EXPECT_EQ(lives.GetCountDown(), 0);

    Pass(77);
    lives.MinusOne();
    EXPECT_EQ(lives.Times(), 9);
    EXPECT_EQ(lives.TimeStamp(), m_now + 300);
    lives.PlusOne();
    EXPECT_TRUE(lives.IsFull());
}

TEST_F(LivesTest, APlayerWhoLeavesIsToldWhenTheyAreFull)
{
    RynRecovery& lives = Start(4, kStart + 120);
    const auto scheduled = EndsWith(R"(games.","",1620,1000])");
    App().SetPaused(true);
    App().SetPaused(false);
    EXPECT_THAT(TakeCalls(), ElementsAre(scheduled, "cancelNotificationNew[1000]"));

    lives.SetFull();
    lives.SetFullNotification();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    Restart();
    Start(4, kStart + 120);
    Quit();
    EXPECT_THAT(TakeCalls(), ElementsAre("cancelNotificationNew[1000]", scheduled));
}

TEST_F(LivesTest, AbsurdStoredValuesAreBroughtIntoRange)
{
    const struct {
        int stored;
        double stamp;
        int lives;
    } cases[] = {{3, 1e300, 3}, {3, -1e300, 10}, {-5, 0, 1}, {INT_MAX, 0, INT_MAX}};
    for (const auto& each : cases) {
        Restart();
        const RynRecovery& lives = Start(each.stored, each.stamp);
        EXPECT_EQ(lives.Times(), each.lives) << each.stored << " " << each.stamp;
        EXPECT_LE(lives.TimeStamp(), kStart + 300);
    }
}

TEST_F(LivesTest, ServiceTimersFireOnceOrWithoutDrift)
{
    auto& manager = Scene::S().AddRoot("Global").Add<RynTimerMgr>();
    std::string fired;
    const auto add = [&](char name, float interval, bool repeated, const std::shared_ptr<RynTimer>& victim = {}) {
        auto timer = std::make_shared<RynTimer>();
        timer->interval = interval;
        timer->repeated = repeated;
        timer->timeoutDelegate = {this, [&fired, name, victim](RynTimer&) {
                                      fired += name;
                                      if (victim) RynTimerMgr::Current().RemoveTimer(*victim);
                                  }};
        manager.AddTimer(timer);
        return timer;
    };
    add('o', 2, false, add('x', 2, false));
    add('r', 0.025f, true);

    RunFor(3.02f);
    EXPECT_EQ(std::ranges::count(fired, 'o'), 1);
    EXPECT_EQ(std::ranges::count(fired, 'x'), 0);
    EXPECT_EQ(std::ranges::count(fired, 'r'), 120);
}

} // namespace
