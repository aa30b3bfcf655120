/*
 * Decides which category tabs exist and how far the strip scrolls after a choice, from its
 * arguments alone.
 */
#include "ui/library/categories/CategoryRules.h"

#include "content/level/LevelInfo.h"

namespace Palwick {

namespace {

/// Just short of the start, so that the pinned copy of the first tab is surely gone.
constexpr float kBeforeStart = -0.001f;

} // namespace

std::vector<CategoryType> ShownCategories(const std::vector<LevelInfoPtr>& levels, const std::vector<int>& allowed)
{
    // Each level gives a bit mask of its categories: 0b0010 and 0b0110 together make 0b0110. An
    // empty `allowed` leaves no category.
    int used = 0;
    for (const LevelInfoPtr& level : levels)
        used |= level->configData.LevelShowCategory();

    std::vector<CategoryType> shown = CategoryTypeMethod::GetValueTypes(used);
    std::erase_if(shown, [&](CategoryType type) { return std::ranges::count(allowed, static_cast<int>(type)) == 0; });
    std::ranges::sort(shown, {}, CategoryTypeMethod::GetTypeOrder);
    return shown;
}

float StripScrollTarget(const StripGeometry& strip, int previous, int chosen)
{
    const int last = static_cast<int>(strip.tabs.size()) - 1;
    const bool movesRight = previous < chosen;
    // Moving right aims one tab ahead, moving left two tabs back: from 2 to 3 aims at tab 4 if
    // there is one, from 4 to 2 at tab 0.
    const int behind = chosen >= 2 ? chosen - 2 : chosen;
    const int ahead = movesRight ? std::min(chosen + 1, last) : behind;
    if (ahead == chosen && chosen == last) return 1;
    if (chosen == 1) return kBeforeStart;

    const float range = strip.contentWidth - strip.viewWidth;
    // Content that fits its view cannot scroll, and a zero range must not reach the divisions
    // below.
    if (range <= 0) return strip.position;
    const float offset = strip.contentWidth * strip.position / 2;
    if (movesRight && strip.tabs[behind].left < offset) return Clamp01(strip.tabs[behind].left / range);

    const StripGeometry::Tab& tab = strip.tabs[ahead];
    if (tab.left < offset) return Clamp01(tab.left / range);
    if (tab.right - offset > strip.viewWidth) return Clamp01((tab.right - strip.viewWidth) / range);
    return strip.position;
}

} // namespace Palwick
