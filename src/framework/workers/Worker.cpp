#include "framework/workers/Worker.h"

#include "engine/core/Error.h"
#include "framework/workers/WorkerDispatcher.h"

namespace Palwick {

void Worker::StartWorker()
{
    WorkerDispatcher& dispatcher = WorkerDispatcher::S();
    dispatcher.Launch(shared_from_this(), [this, &dispatcher, completion = onStopped] {
        RunLoop();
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
        const auto* ours = dynamic_cast<const Error*>(&exception);
        error = exception.what() + ("\n" + (ours ? ours->Trace() : StackTrace::Capture()).Text());
    }
}

} // namespace Palwick
