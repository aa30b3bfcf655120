/*
 * Sorts messages as they come in, so that taking the next one only removes the front.
 */
#include "framework/util/PQueue.h"

namespace Kel {

void PQueue::EnQueue(PQMessage message)
{
    // The place before the first smaller priority: a new 5 in 9, 5, 1 goes behind the old 5.
    const auto place = std::ranges::upper_bound(m_queue, message.priority, std::greater(), &PQMessage::priority);
    m_queue.insert(place, std::move(message));
}

bool PQueue::DeQueue()
{
    if (m_queue.empty()) return false;
    PQMessage message = std::move(m_queue.front());
    m_queue.pop_front();
    eventMessage(*this, message);
    return message.handled;
}

} // namespace Kel
