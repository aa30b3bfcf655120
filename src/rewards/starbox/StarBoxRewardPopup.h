#pragma once

#include "player/ConstData.h"
#include "ui/popups/Popup.h"

namespace Palwick {

class BonusChestBehaviour;
class RewardCounters;

/// Opens a star box that has been paid already, and flies its prizes home. Input: the node that the chest comes from.
class StarBoxRewardPopup : public Popup {
public:
    StarBoxRewardPopup() : Popup({.animType = AnimType::Fade, .animCurve = Ease::Linear}) {}

private:
    View Layout() override;
    void OnShowing(const Args& inData) override;
    void OnHiding(bool cancelled) override;

    void OnShowRewardOver();
    void OnClickClaim();
    void Fly(size_t slot);
    void FlyTool(ConstData::eCurrencyId tool, int total, Vec2 from);
    void FlyBackground(Vec2 from);
    void OnCoinsArrived(float seconds);
    void CountDone(int rewards);
    void Over() { Close(false); }

    Ref<Node> m_buttonClaim;
    Ref<RewardCounters> m_counters;
    Ref<Node> m_imageTopBag;
    Ref<BonusChestBehaviour> m_bonusChest;
    int m_rewardsLeft = 0;
    bool m_isCountingCoins = false;
};

} // namespace Palwick
