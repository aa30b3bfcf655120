#pragma once

#include "engine/core/Event.h"

#include <deque>
#include <string>

namespace Kel {

struct PQMessage {
    int id = 0;
    /// Larger goes first.
    int priority = 0;
    std::string tag;
    /// For the handler to set.
    bool handled = false;
};

/// Messages served by priority, and among equals in the order in which they came.
class PQueue {
public:
    void EnQueue(PQMessage message);
    /// Hands the first message to `eventMessage`. False when there is none, or nobody handled it.
    bool DeQueue();
    void Clear() { m_queue.clear(); }

    int id = 0;
    std::string name;
    Engine::Event<PQueue&, PQMessage&> eventMessage;

private:
    std::deque<PQMessage> m_queue;
};

} // namespace Kel
