#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The trophy of one player level, in a square of any size. One that the player has not reached is a silhouette.
class TrophyLevelItem : public Widget {
public:
    void RefreshTrophy(int level);
    bool IsUnlock() const;

private:
    View Layout() override;

    Ref<Image> m_imageBase;
    Ref<Image> m_imageCenter;
    Ref<Image> m_imageHightLight;
    std::vector<Ref<Node>> m_goStars;
    int m_nLevel = 1;
};

} // namespace Palwick
