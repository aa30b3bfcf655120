#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"
#include "player/ConstData.h"

#include <map>

namespace Palwick {

/// A reward pop-up's own row of currency counters, at the top of the screen, for its rewards to fly into.
class RewardCounters : public Widget {
public:
    using Currency = ConstData::eCurrencyId;

    void SetCount(Currency currency, int count);
    /// From the number that is showing.
    Tween CountTo(Currency currency, int count, float seconds);
    Node& IconOf(Currency currency) const { return *m_counters.at(currency).icon; }
    void SlideIn();

private:
    struct Counter {
        Ref<Node> icon;
        Ref<Text> text;
        int shown = 0;
    };

    View Layout() override;
    View Pill(Currency currency);

    std::map<Currency, Counter> m_counters;
};

} // namespace Palwick
