/*
 * Queues steps for the game and runs them from Deliver in the order they came. Messages and pauses
 * share the one queue, so a message sent after Resume also arrives after it.
 */
#include "desktop/plugin/Replies.h"

#include "engine/core/LogStream.h"
#include "engine/core/Pauses.h"
#include "engine/core/Time.h"
#include "engine/native/Native.h"

namespace Desktop {

using namespace Engine;

void Replies::Send(std::string message, std::string payload)
{
    Later([message = std::move(message), payload = std::move(payload)] {
        Native::S().Send("VeskMessenger", message, payload);
    });
}

void Replies::Later(std::function<void()> step)
{
    m_steps.push_back({Time::Real(), std::move(step)});
}

void Replies::Pause()
{
    Later([] { Pauses::S().Enter(); });
}

void Replies::Resume()
{
    Later([] { Pauses::S().Leave(); });
}

void Replies::PauseAndResume()
{
    Pause();
    Resume();
}

void Replies::Deliver()
{
    // The strict comparison holds back what was queued in the current frame: with steps from 5.00
    // and 5.02, the frame at 5.02 runs just the first.
    while (!m_steps.empty() && m_steps.front().queuedAt < Time::Real()) {
        const std::function<void()> step = std::move(m_steps.front().run);
        // Off the queue before it runs, since a step may queue others.
        m_steps.pop_front();
        Guarded(step);
    }
}

} // namespace Desktop
