#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The classic trophy of a level: a medal on a ribbon, with up to seven stars. No screen shows it at present.
class TrophyItem : public Widget {
public:
    void RefreshTrophy(int level);
    bool IsUnlock() const;

private:
    View Layout() override;

    Ref<Image> m_imageRibbon_a;
    Ref<Image> m_imageRibbon_b;
    Ref<Image> m_imageBase_a;
    Ref<Image> m_imageBase_b;
    std::vector<Ref<Node>> m_goLevels;
    int m_nLevel = 1;
};

} // namespace Palwick
