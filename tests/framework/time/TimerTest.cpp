/*
 * Checks when timers fire, in what order, and how they end, along with the heap and the object
 * pool. Callbacks append to the fixture's record, and simulated time is moved on by RunFor or
 * Tick. Post2Scale follows game time, which can be slowed or stopped, while Post2Really follows
 * real time. A callback carries an owner, and its timer ends with that owner.
 */
#include "framework/time/Timer.h"

#include "engine/core/Calendar.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Zeltor {
namespace {

class TimerTest : public Testing::EngineTest {
protected:
    Timer::Callback Writing(std::string text)
    {
        return {this, [this, text] { m_record += text; }};
    }

    std::string m_record;
};

TEST_F(TimerTest, RepeatsAsOftenAsAskedAndCountsItsFires)
{
    // Zero and one both mean a single fire. The endless timer fires five times in the 5.5 seconds
    // run below.
    for (const auto& [repeat, expected] : {std::pair{0, "1"}, {1, "1"}, {3, "123"}, {Timer::kForever, "12345"}}) {
        m_record.clear();
        const int handle =
            Timer::S().Post2Scale({this, [&](int tick) { m_record += std::to_string(tick); }}, 1, repeat);
        RunFor(0.9f);
        EXPECT_EQ(m_record, "");
        RunFor(4.6f);
        EXPECT_EQ(m_record, expected);
        // Only the endless timer is still scheduled by now, so only its cancellation finds
        // something.
        EXPECT_EQ(Timer::S().Cancel(handle), repeat == Timer::kForever);
    }
}

TEST_F(TimerTest, FiresByDueTimeAndNeverTwiceInAFrame)
{
    for (const int tenths : {5, 2, 7, 1, 4, 6, 3})
        Timer::S().Post2Scale(Writing(std::to_string(tenths)), static_cast<float>(tenths) / 10);
    // Equal due times keep no posting order: once A is taken, the heap moves its last element, C,
    // to the top ahead of B.
    for (const char* letter : {"A", "B", "C"})
        Timer::S().Post2Really(Writing(letter), 0.9f);
    RunFor(1);
    EXPECT_EQ(std::exchange(m_record, {}), "1234567ACB");

    // Always overdue, so without a limit of one fire per frame it would never let the frame end.
    Timer::S().Post2Scale(Writing("x"), -1, Timer::kForever);
    Tick(3);
    EXPECT_EQ(m_record, "xxx");
}

TEST_F(TimerTest, EndsByCancellingByClearingOrWithItsOwner)
{
    int own = Timer::kNone;
    // Captures by reference, as the handle is known only after the timer has been posted.
    const auto stopItself = [&] {
        m_record += "own";
        Timer::Stop(own);
    };
    own = Timer::S().Post2Scale({this, stopItself}, 0.1f, Timer::kForever);
    auto owner = std::make_unique<Object>();
    Timer::S().Post2Scale({owner.get(), [&] { m_record += "orphan"; }}, 0.1f);
    owner.reset();
    Timer::S().Post2Really(Writing("cleared"), 2);

    RunFor(1);
    Timer::S().Clear();
    RunFor(2);
    EXPECT_EQ(m_record, "own");
    EXPECT_FALSE(Timer::S().Cancel(Timer::kNone));
    // Three timers were posted before, and clearing them does not start the handles over.
    EXPECT_EQ(Timer::S().Post2Scale(Writing(""), 1), 4);
}

TEST_F(TimerTest, ACancelledTimerIsKnownUntilItReachesTheTop)
{
    Timer::S().Post2Scale(Writing("first"), 1);
    const int handle = Timer::S().Post2Scale(Writing("cancelled"), 60);
    EXPECT_TRUE(Timer::S().Cancel(handle));
    RunFor(0.5f);
    // The cancelled timer waits in the heap behind the first one, and its handle stays known. Once
    // the first has fired, it comes to the top and is dropped.
    EXPECT_TRUE(Timer::S().Cancel(handle));
    RunFor(1);
    EXPECT_FALSE(Timer::S().Cancel(handle));
    EXPECT_EQ(m_record, "first");
}

TEST(BinaryHeapTest, MayKeepTheLargestOnTop)
{
    struct Element {
        int sortScore;
    };
    Element elements[] = {{3}, {1}, {4}, {1}, {5}, {9}, {2}, {6}};
    BinaryHeap<Element> heap(eBinaryHeapSortMode::kMax);
    for (Element& element : elements)
        heap.Insert(element);

    std::string order;
    // Pop gives null once the heap is empty, which ends the loop.
    while (const Element* top = heap.Pop())
        order += std::to_string(top->sortScore);
    EXPECT_EQ(order, "96543211");
}

TEST_F(TimerTest, AFailingCallbackIsLoggedAndItsTimerGoesOn)
{
    const auto fail = [] { throw Error("Oops", "it broke"); };
    Timer::S().Post2Scale({this, fail}, 1, 2);
    RunFor(3);
    // Both fires throw, so the first failure did not stop the second.
    EXPECT_EQ(TakeExceptions().size(), 2);
}

TEST_F(TimerTest, ResetDropsWhatIsScheduledButKeepsItsHandle)
{
    const int handle = Timer::S().Post2Scale(Writing("dropped"), 0.1f);
    Timer::S().ResetMgr();
    Timer::S().Post2Scale(Writing("later"), 0.1f);
    RunFor(1);
    EXPECT_EQ(m_record, "later");
    EXPECT_TRUE(Timer::S().Cancel(handle));
}

TEST_F(TimerTest, APoolHandsItemsBackAsNewWithinItsLimits)
{
    struct Note : ICacheAble {
        void OnCacheReset() override { text.clear(); }
        std::string text;
    };
    auto& pool = ObjectPool<Note>::S();
    pool.maxCount = 1;
    pool.maxCreateCount = 2;
    std::unique_ptr<Note> first = pool.Allocate();
    std::unique_ptr<Note> second = pool.Allocate();
    // The pool keeps nothing yet, so the refusal is not for want of room: two notes are the most
    // it makes, and the third Allocate has none to give.
    EXPECT_FALSE(pool.Recycle(pool.Allocate()));

    const Note* kept = first.get();
    first->text = "used";
    EXPECT_TRUE(pool.Recycle(std::move(first)));
    // One note is already kept, which is the limit.
    EXPECT_FALSE(pool.Recycle(std::move(second)));
    const std::unique_ptr<Note> again = pool.Allocate();
    EXPECT_EQ(again.get(), kept);
    EXPECT_EQ(again->text, "");
    EXPECT_EQ(pool.CurrentCount(), 0);
}

TEST_F(TimerTest, OnlyGameTimeStandsStill)
{
    Time::SetScale(0);
    Timer::S().Post2Scale(Writing("game"), 0.5f);
    Timer::S().Post2Really(Writing("real"), 0.5f);
    RunFor(1);
    EXPECT_EQ(m_record, "real");
}

TEST_F(TimerTest, PostsByDateInWholeSeconds)
{
    RunFor(0.3f);
    // The part of a second is dropped: asked for four seconds ahead, it fires about three seconds
    // after posting, between the two runs below.
    Timer::S().Post2Really(Writing("late "), Calendar::Now().AddSeconds(4));
    Timer::S().Post2Really(Writing("now "), Calendar::Now());
    EXPECT_FALSE(Logged("Timer Set Pass Time..."));
    // A date in the past is logged, but its callback still runs.
    Timer::S().Post2Really(Writing("past "), Calendar::Now().AddSeconds(-5));
    EXPECT_TRUE(Logged("Timer Set Pass Time..."));

    RunFor(2.9f);
    EXPECT_EQ(m_record, "now past ");
    RunFor(0.2f);
    EXPECT_EQ(m_record, "now past late ");
}

} // namespace
} // namespace Zeltor
