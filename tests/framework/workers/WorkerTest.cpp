/*
 * Runs a real `Worker` on its own thread and checks how it ends: by its own `Stop`, by an error in
 * `Begin`, or by the application quitting. `CountingWorker` records its thread and its steps, and
 * `RunToCompletion` pumps the engine until `onStopped` has fired on the test's thread.
 */
#include "framework/workers/Worker.h"

#include "engine/core/Error.h"
#include "support/EngineTest.h"

#include <thread>

namespace Palwick {
namespace {

struct CountingWorker : Worker {
    void Begin() override
    {
        // Noted before the throw, because `RunToCompletion` compares threads after a failed
        // `Begin` too.
        thread = std::this_thread::get_id();
        if (shouldFail) throw Error("FormatError", "bad file");
    }

    void DoWork() override
    {
        if (++steps == lastStep) Stop();
    }

    int64_t lastStep = 3;
    int64_t steps = 0;
    bool shouldFail = false;
    std::thread::id thread;
};

class WorkerTest : public Testing::EngineTest {
protected:
    void RunToCompletion()
    {
        std::optional<std::thread::id> completedOn;
        m_worker->onStopped = {this, [&] { completedOn = std::this_thread::get_id(); }};
        m_worker->StartWorker();
        ASSERT_TRUE(RunUntil([&] { return completedOn.has_value(); }));
        EXPECT_TRUE(m_worker->Stopped());
        EXPECT_EQ(completedOn, std::this_thread::get_id());
        EXPECT_NE(m_worker->thread, std::this_thread::get_id());
    }

    std::shared_ptr<CountingWorker> m_worker = std::make_shared<CountingWorker>();
};

TEST_F(WorkerTest, StepsUntilItStopsAndCompletesOnTheMainThread)
{
    RunToCompletion();
    EXPECT_EQ(m_worker->steps, 3);
    EXPECT_EQ(m_worker->error, "");
}

TEST_F(WorkerTest, AnErrorIsKeptWithItsTraceAndItStillCompletes)
{
    m_worker->shouldFail = true;
    RunToCompletion();
    EXPECT_EQ(m_worker->steps, 0);
    EXPECT_THAT(m_worker->error, testing::StartsWith("FormatError: bad file\n"));
    EXPECT_THAT(m_worker->error, testing::HasSubstr("CountingWorker::Begin"));
}

TEST_F(WorkerTest, QuittingStopsAWorkerThatItsOwnerHasLeft)
{
    // Steps count up from 1, so -1 is never met and the worker cannot stop by itself.
    m_worker->lastStep = -1;
    m_worker->StartWorker();
    // The fixture gives up its pointer, so a worker that has not expired is being kept alive
    // elsewhere until `Quit`.
    const std::weak_ptr<Worker> worker = std::exchange(m_worker, nullptr);
    EXPECT_FALSE(worker.expired());
    Quit();
    EXPECT_TRUE(worker.expired());
}

} // namespace
} // namespace Palwick
