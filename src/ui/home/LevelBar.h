#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class TrophyLevelItem;

/// The player's level at a glance: its trophy, its number and the way to the next one. A tap opens the trophy room.
class LevelBar : public Widget {
public:
    /// Shows the level and the experience that the player has now.
    void Refresh();

private:
    View Layout() override;

    Ref<TrophyLevelItem> m_trophyLevelItem;
    Ref<Text> m_textLv;
    Ref<Image> m_imgExp;
};

/// The level as the library's bar and my works write it: "LV.12".
std::string LevelLabel(int level);

/// How much of a level's bar is filled, given the experience at which that level and the next start.
float ExperienceShare(int level, int experience, int levelStart, int nextLevelStart);

} // namespace Palwick
