/*
 * Keeps a payment on a node and runs it once, whichever comes first: a timer, a call to SettleOn,
 * the quitting of the game or the node's end.
 */
#include "rewards/offers/PendingPayment.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Views.h"

namespace Palwick {

void PendingPayment::After(float seconds, std::function<void()> pay)
{
    Node& node = Make<PendingPayment>(std::move(pay)).BuildRoot();
    Tweens::Delay(node, seconds, [&node] {
        SettleOn(node);
        node.Destroy();
    });
}

void PendingPayment::SettleOn(const Node& node)
{
    for (PendingPayment* payment : node.FindAll<PendingPayment>())
        payment->Settle();
}

void PendingPayment::Settle()
{
    // Emptied before the call, so that the Destroy after a settlement cannot pay again.
    if (const auto pay = std::exchange(m_pay, nullptr)) pay();
}

} // namespace Palwick
