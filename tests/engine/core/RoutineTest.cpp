/*
 * Checks when a routine starts, waits, ends and lets go of its locals. The routines write their
 * steps to a shared list, and the destructor of Held adds the last one, so the list shows both how
 * far a routine came and that its frame was destroyed.
 */
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Steps = std::vector<std::string>;

/// Notes when the routine that holds it lets go.
struct Held {
    ~Held() { steps->push_back("released"); }
    Steps* steps;
};

Routine Inner(Steps* steps, bool throws)
{
    steps->push_back("inner");
    co_await Seconds(1);
    if (throws) throw Error("TestError", "from inside");
}

Routine Outer(Steps* steps, bool throws = false)
{
    const Held held{steps};
    co_await Inner(steps, throws);
    steps->push_back("after");
    co_await EndOfFrame();
    steps->push_back("end of frame");
}

Routine DoThenWait(Steps* steps, std::function<void()>* action)
{
    const Held held{steps};
    co_await NextFrame();
    (*action)();
    steps->push_back("went on");
    co_await NextFrame();
    steps->push_back("resumed");
}

class RoutineTest : public Testing::EngineTest {
protected:
    Steps m_steps;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndThenOnGameTime)
{
    const RoutineHandle routine = StartRoutine(*this, Outer(&m_steps));
    EXPECT_THAT(m_steps, ElementsAre("inner"));

    Time::SetScale(0);
    RunFor(5);
    Time::SetScale(1);
    // At scale 0 the five seconds above counted for nothing, so the full second is still to come:
    // 59 ticks fall short and the 60th completes it.
    Tick(59);
    EXPECT_TRUE(routine.IsRunning());
    Tick();
    EXPECT_THAT(m_steps, ElementsAre("inner", "after", "end of frame", "released"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsItAndIsLoggedOnce)
{
    StartRoutine(*this, Outer(&m_steps, true));
    RunFor(2);
    // The exception passes from the inner routine through the waiting outer one, which never
    // reaches its next step but still releases what it holds.
    EXPECT_THAT(m_steps, ElementsAre("inner", "released"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("TestError: from inside"));
}

TEST_F(RoutineTest, DeactivatingTheNodeEndsItAndGivesBackWhatItHeld)
{
    Component& owner = Scene::S().AddRoot("Owner").Add<Component>();
    owner.StartRoutine(Outer(&m_steps));
    owner.SetActive(false);
    EXPECT_THAT(std::exchange(m_steps, {}), ElementsAre("inner", "released"));

    owner.StartRoutine(Outer(&m_steps));
    RunFor(2);
    // Not even "released" is noted: on an inactive component the body never begins.
    EXPECT_THAT(m_steps, IsEmpty());
}

TEST_F(RoutineTest, StoppedFromInsideItGoesOnToItsNextWait)
{
    RoutineHandle routine;
    std::unique_ptr<Object> owner;
    // Each way ends the routine from within its own code, which cannot be cut short there. It runs
    // on to the next wait and is destroyed, so "resumed" is never noted.
    const std::function<void()> ways[] = {
        [&] { routine.Stop(); }, [&] { StopRoutines(*owner); }, [&] { owner.reset(); }};
    for (std::function<void()> way : ways) {
        owner = std::make_unique<Object>();
        routine = StartRoutine(*owner, DoThenWait(&m_steps, &way));
        Tick(3);
        EXPECT_THAT(std::exchange(m_steps, {}), ElementsAre("went on", "released"));
    }
}

} // namespace
