/*
 * Shows the player's level as a trophy, a label and a filled bar, which Refresh sets from the
 * DataManager. Layout leaves the label blank and nothing here listens for changes, so the owner
 * has to call Refresh after building and whenever level or experience change.
 */
#include "ui/home/LevelBar.h"

#include "player/DataManager.h"
#include "rewards/trophies/TrophyLevelItem.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr float kBarWidth = 150;

} // namespace

std::string LevelLabel(int level)
{
    return fmt::format("LV.{}", level);
}

float ExperienceShare(int level, int experience, int levelStart, int nextLevelStart)
{
    const int need = nextLevelStart - levelStart;
    // The top level counts as full, and so does a level with no width, which would otherwise
    // divide by zero.
    if (level == kMaxLevel || need < 1) return 1;
    // Starts of 100 and 300 with 150 experience give 50 / 200, a quarter of the bar.
    return Clamp01(static_cast<float>(experience - levelStart) / static_cast<float>(need));
}

View LevelBar::Layout()
{
    // clang-format off
    return Tappable(
        Row(Space::Small,
            Make<TrophyLevelItem>().Bind(m_trophyLevelItem).Size(kTouchSize),
            Column(Space::Small,
                LeftAligned(Strong("")).As("TextLv", m_textLv),
                Shape(Colors::Track, Corner::Round).Height(kBarHeight).Holding(BarFill().As("ImgExp", m_imgExp)))
                .Width(kBarWidth)))
        .OnClick(this, [] { UIManager::S().ShowPopup(eUIPopupClassName::MedalRoom); });
    // clang-format on
}

void LevelBar::Refresh()
{
    const DataManager& data = DataManager::S();
    const int level = data.Level();
    m_trophyLevelItem->RefreshTrophy(level);
    m_textLv->SetText(LevelLabel(level));
    m_imgExp->SetFillAmount(
        ExperienceShare(level, data.ExpNew(), data.GetLevelExpNew(level), data.GetNextLevelNeedExpNew(level)));
}

} // namespace Palwick
