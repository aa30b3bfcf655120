/*
 * Runs a job's steps on a thread that the dispatcher starts, catches what they throw, and sends
 * the completion back to the main thread.
 */
#include "framework/workers/Worker.h"

#include "engine/core/ThrowTrace.h"
#include "framework/workers/WorkerDispatcher.h"

namespace Palwick {

void Worker::StartWorker()
{
    WorkerDispatcher& dispatcher = WorkerDispatcher::S();
    dispatcher.Launch(shared_from_this(), [this, &dispatcher, completion = onStopped] {
        RunLoop();
        // After `error` is written and before the completion is queued, so `onStopped` finds the
        // worker finished.
        SetStopped();
        dispatcher.Run(completion);
    });
}

void Worker::RunLoop()
{
    try {
        Begin();
        while (!Stopping())
            DoWork();
    } catch (const std::exception& exception) {
        error = exception.what() + ("\n" + TraceOf(exception).Text());
    }
}

} // namespace Palwick
