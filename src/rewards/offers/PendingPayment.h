#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// A reward that has been earned, and waits on a node, usually a pop-up's, for its moment. It is paid exactly once:
/// when it is settled or, failing that, when the game quits or the node goes.
class PendingPayment : public Component {
public:
    explicit PendingPayment(std::function<void()> pay) : m_pay(std::move(pay)) {}

    /// Pays after so much game time, or sooner if the game quits or restarts.
    static void After(float seconds, std::function<void()> pay);
    /// Settles whatever is pending on the node.
    static void SettleOn(const Node& node);

private:
    void OnQuit() override { Settle(); }
    void OnDestroy() override { Settle(); }
    void Settle();

    std::function<void()> m_pay;
};

} // namespace Palwick
