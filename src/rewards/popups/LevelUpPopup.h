#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

class TrophyLevelItem;

/// Congratulates the player on a new level, whose reward has been paid already. Input: `RewardKind` of that level.
class LevelUpPopup : public Popup {
public:
    /// 1 when reaching the level pays a brush, and 0 when it pays a hint.
    static int RewardKind(int level);

private:
    View Layout() override;
    void OnShowing(const Args& inData) override;
    void onClickDone() { Close(false); }

    Ref<Text> m_textLastLevel;
    Ref<Text> m_textCurLevels;
    Ref<TrophyLevelItem> m_lastTrophyItem;
    Ref<TrophyLevelItem> m_currentTrophyItem;
    std::vector<Ref<Node>> m_goRewards;
};

} // namespace Palwick
