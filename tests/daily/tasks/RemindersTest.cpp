/*
 * Checks which reminders are set as the game goes to the background, and when they fire. Leave
 * pauses the app, reads the notification calls it made and turns their delays into times keyed by
 * reminder id. A table of departures runs one test over several install and leaving moments, and
 * the remaining tests cover the idle reminder's hours, leaving a picture and reporting a reminder
 * that has fired.
 */
#include "daily/reminders/ReminderSchedule.h"
#include "daily/reminders/RynPush.h"
#include "player/DataManager.h"
#include "support/GameTest.h"

using namespace Palwick;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Not;

namespace {

DateTime At(const std::string& text)
{
    return DateTime::Parse(text).value();
}

TEST(ReminderScheduleTest, TheIdleReminderComesOnlyByDay)
{
    // The reminder is due five minutes after leaving, moved to the next 08:00 if that falls in the
    // night. Leaving at 23:58 gives 00:03 on the following date, which becomes 08:00 of that same
    // date and not of the one after.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-10 07:00", "2026-03-10 08:00"},
        {"2026-03-10 19:55:59", "2026-03-10 20:00:59"},
        {"2026-03-10 19:58", "2026-03-11 08:00"},
        {"2026-12-31 23:58", "2027-01-01 08:00"},
    };
    for (const auto& [left, due] : cases)
        EXPECT_EQ(ReminderSchedule::Idle(At(left)).time.Text(), At(due).Text());
}

class RemindersTest : public Testing::GameTest {
protected:
    /// Sends the game to the background, and gives the reminders that it set: when each fires, by id.
    std::map<int, DateTime> Leave()
    {
        // Drops the calls made so far, so that only those of this departure are read.
        TakeCalls();
        const DateTime now = Calendar::Now();
        App().SetPaused(true);
        std::map<int, DateTime> reminders;
        for (const Json::Array& call : Calls("setNotificationNew")) {
            EXPECT_THAT(*call[0].AsString(), testing::AllOf(Not(IsEmpty()), Not(testing::HasSubstr("#"))));
            reminders[static_cast<int>(*call[3].AsInteger())] = now.AddSeconds(*call[2].AsInteger());
        }
        App().SetPaused(false);
        return reminders;
    }
};

struct Departure {
    const char* name;
    const char* installed;
    const char* left;
    bool signsIn;
    /// The days of the five midday reminders of the first week and of the four Saturday ones; "-" for none.
    const char* workdays;
    const char* saturdays;
    /// The evening's own reminder, or 0.
    int tonight;
};

class DepartureTest : public RemindersTest, public testing::WithParamInterface<Departure> {};

TEST_P(DepartureTest, SetsTheRemindersThatAreStillAhead)
{
    const Departure& departure = GetParam();
    // The clock must show the install moment before home is reached. The script then jumps ahead
    // to the departure.
    Calendar::S().Set(At(departure.installed));
    Play(fmt::format("home\nclock {}\nwait 2", departure.left));
    if (departure.signsIn) DataManager::SevenDayCheckInToday();
    const std::map<int, DateTime> reminders = Leave();

    const auto daysOf = [&](int first, int count, int hour, int minute) {
        std::vector<std::string> days;
        for (int id = first; id < first + count; ++id) {
            // The year is cut off, so 2026-03-04 becomes 03-04. A missing id keeps its place as a
            // dash, which shows which of them is absent.
            days.push_back(reminders.contains(id) ? reminders.at(id).date.Text().substr(5) : "-");
            if (!reminders.contains(id)) continue;
            // A reminder may fire up to 1800 seconds, half an hour, after its nominal time, but
            // not before it.
            const int64_t spread = reminders.at(id) - DateTime{reminders.at(id).date, hour, minute};
            EXPECT_TRUE(spread >= 0 && spread <= 1800) << id;
        }
        return fmt::to_string(fmt::join(days, " "));
    };
    EXPECT_EQ(daysOf(11500, 5, 12, 10), departure.workdays);
    EXPECT_EQ(daysOf(11770, 4, 19, 50), departure.saturdays);
    EXPECT_EQ(reminders.at(11700).date.DayOfWeek(), 0);
    EXPECT_EQ(reminders.contains(11301), departure.signsIn);
    // Where no such reminder is expected, tonight is 0, which matches none of these ids, so all
    // six must be absent.
    for (const int id : {11100, 11200, 11300, 11302, 11400, 11401})
        EXPECT_EQ(reminders.contains(id), id == departure.tonight) << id;
}

// A reminder for the departure day itself is left out even when its hour is still ahead: the
// Friday at 10:00 has no 03-06, and the Saturday begins with 03-21. The Friday player has signed
// in and gets 11301, and the Saturday reminder of the next day, 03-07, is absent too.
const Departure kDepartures[] = {
    {"TheFirstMorning", "2026-03-02 09:00", "2026-03-02 09:30", false, "03-04 03-05 03-06 03-09 03-10",
        "03-07 03-14 03-21 03-28", 11300},
    {"TheFirstDaySignedIn", "2026-03-02 09:00", "2026-03-02 19:45", true, "03-04 03-05 03-06 03-09 03-10",
        "03-07 03-14 03-21 03-28", 11302},
    {"TheFirstNight", "2026-03-02 09:00", "2026-03-02 19:50", false, "03-04 03-05 03-06 03-09 03-10",
        "03-07 03-14 03-21 03-28", 0},
    {"AFridayOnAStreak", "2026-03-02 09:00", "2026-03-06 10:00", true, "- - - 03-09 03-10", "- 03-14 03-21 03-28", 0},
    {"ASaturdayLongAfter", "2026-03-02 09:00", "2026-03-14 10:00", false, "- - - - -", "03-21 03-28 04-04 04-11", 0},
    {"AcrossTheNewYear", "2026-12-28 09:00", "2027-01-01 10:00", false, "- - - 01-04 01-05", "01-02 01-09 01-16 01-23",
        0},
};

INSTANTIATE_TEST_SUITE_P(
    , DepartureTest, testing::ValuesIn(kDepartures), [](const auto& info) { return info.param.name; });

TEST_F(RemindersTest, LeavingAPictureIsAnsweredOnceADayAndTheChallengeOnlyOnRequest)
{
    Play("home\ntap LevelListItem\nuntil GameScreen\nwait 3");
    RynPush::challengePushIsOpen.Set(1);
    DataManager::S().AddDailyTaskNewProgress(DailyTaskNewConditionType::UseItem);
    const std::map<int, DateTime> reminders = Leave();
    EXPECT_EQ(reminders.at(11200) - Calendar::Now(), 300);
    EXPECT_EQ(reminders.at(11100).Text(), "2026-03-10 21:30:00");
    EXPECT_THAT(reminders, Contains(Key(11400)));
    EXPECT_THAT(CallTexts("cancelNotificationNew"), Contains("[11200]"));

    Play("wait 3");
    // 11200 was already set on this day, so leaving the same picture again must not set it a
    // second time.
    EXPECT_THAT(Leave(), Not(Contains(Key(11200))));
}

TEST_F(RemindersTest, AReminderThatHasFiredIsReportedOnce)
{
    RynPush::SetAwakenPushTime(7, 1000);
    std::vector<bool> reports;
    // The reminder counts as fired only after its stored time: 1000 is too early, 1001 reports it,
    // and that report uses it up before 1002.
    for (const double now : {1000, 1001, 1002})
        reports.push_back(RynPush::CheckRetain(7, KelSta::NoticeType::Wakeup, now));
    EXPECT_THAT(reports, ElementsAre(false, true, false));
}

} // namespace
