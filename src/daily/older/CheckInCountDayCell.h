#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"
#include "player/ConstData.h"

namespace Palwick {

/// A milestone of the older, monthly check-in: the reward for so many days. No screen has one now.
class CheckInCountDayCell : public Widget {
public:
    void SetData(int dayCount, ConstData::eCurrencyId rewardId, int rewardsCount, bool bChecked);

private:
    View Layout() override;

    Ref<Image> m_imageBg;
    Ref<Node> m_goFrame;
    Ref<Node> m_goChecked;
    Ref<Text> m_textDay;
    Ref<Text> m_textReward;
    Ref<Image> m_imageDot;
};

} // namespace Palwick
