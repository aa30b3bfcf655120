#pragma once

#include "framework/Prelude.h"

#include <atomic>

namespace Palwick {

/// A job that repeats its step on a thread of its own until it is asked to stop. It is used once, and is made with
/// `std::make_shared`: the dispatcher holds it while it runs, so its owner may let go at any time.
class Worker : public std::enable_shared_from_this<Worker> {
public:
    virtual ~Worker() = default;

    virtual void StartWorker();

    /// From any thread, the step's own too.
    void Stop() { m_isStopping = true; }
    bool Stopping() const { return m_isStopping; }
    /// From here on the owner may read what the job wrote.
    bool Stopped() const { return m_isStopped; }

    /// Empty unless the work threw: then the message, a line break and the stack trace.
    std::string error;
    /// Run on the main thread after the stop. Set it before the start.
    Action onStopped;

protected:
    // All three run on the worker's thread, where the engine is out of bounds.
    virtual void Begin() = 0;
    virtual void DoWork() = 0;
    virtual void SetStopped() { m_isStopped = true; }

private:
    void RunLoop();

    std::atomic<bool> m_isStopping = false;
    std::atomic<bool> m_isStopped = false;
};

} // namespace Palwick
