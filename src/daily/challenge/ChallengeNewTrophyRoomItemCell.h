#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

struct ChallengeNewTrophyRoomItem {
    /// The month in the player's language.
    std::string MonthName() const;

    int month = 1;
    int trophy = 0;
    int remain = 0;
};

/// A month in the trophy room's grid.
class ChallengeNewTrophyRoomItemCell : public Widget {
public:
    void Reload(const ChallengeNewTrophyRoomItem& item, Delegate<void(int month)> onClick);
    void SetSelect(bool select);
    int Month() const { return m_item.month; }

private:
    View Layout() override;

    Ref<Image> m_imgBg;
    Ref<Node> m_imgLight;
    Ref<Image> m_imgCircle;
    Ref<Image> m_imgTrophy;
    Ref<Text> m_textMonth;
    ChallengeNewTrophyRoomItem m_item;
    Delegate<void(int month)> m_actionOnClick;
};

} // namespace Palwick
