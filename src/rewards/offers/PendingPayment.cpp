#include "rewards/offers/PendingPayment.h"

namespace Palwick {

void PendingPayment::SettleOn(const Node& node)
{
    for (PendingPayment* payment : node.FindAll<PendingPayment>())
        payment->Settle();
}

void PendingPayment::Settle()
{
    if (const auto pay = std::exchange(m_pay, nullptr)) pay();
}

} // namespace Palwick
