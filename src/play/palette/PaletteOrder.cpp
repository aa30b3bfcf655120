/*
 * Keeps two lists of colour indices. Finish changes m_target at once, while m_shown follows when
 * Settle copies it, so a caller can animate between the two. Searches for the next colour from the
 * left use the shown list.
 */
#include "play/palette/PaletteOrder.h"

#include <algorithm>

namespace Palwick {

PaletteOrder::PaletteOrder(const std::vector<ColorState>& colors)
{
    for (const ColorState& color : colors) {
        m_target.push_back(static_cast<int>(m_isFinished.size()));
        m_isFinished.push_back(color.isFinished);
    }
    // Unfinished colours share one key, so the stable sort leaves them by number. Finished ones
    // with coloredAt 5 and 2 end up with the 2 first.
    std::ranges::stable_sort(m_target, {}, [&](int index) {
        const ColorState& color = colors[index];
        return std::pair(color.isFinished, color.isFinished ? color.coloredAt : 0);
    });
    Settle();
}

std::optional<int> PaletteOrder::PlaceOf(int color) const
{
    if (!Has(color)) return std::nullopt;
    return static_cast<int>(std::ranges::find(m_shown, color) - m_shown.begin());
}

int PaletteOrder::TargetPlaceOf(int color) const
{
    return static_cast<int>(std::ranges::find(m_target, color) - m_target.begin());
}

void PaletteOrder::Finish(int color)
{
    // A repeated call must not move a finished colour to the end again.
    if (!IsUnfinished(color)) return;
    m_isFinished[color] = true;
    std::erase(m_target, color);
    m_target.push_back(color);
}

int PaletteOrder::FinishedCount() const
{
    return static_cast<int>(std::count(m_isFinished.begin(), m_isFinished.end(), true));
}

int PaletteOrder::HighestFinishedNumber() const
{
    int number = static_cast<int>(m_isFinished.size());
    while (number > 1 && !m_isFinished[number - 1])
        --number;
    return std::max(number, 1);
}

std::optional<int> PaletteOrder::FirstUnfinished() const
{
    const auto first = std::ranges::find_if(m_shown, [this](int color) { return IsUnfinished(color); });
    return first == m_shown.end() ? std::nullopt : std::optional(*first);
}

std::optional<int> PaletteOrder::NextForBrush(int selected, bool byNumber) const
{
    if (IsUnfinished(selected)) return std::nullopt;
    if (!byNumber || selected == -1) return FirstUnfinished();
    if (!Has(selected)) return std::nullopt;
    // If 3 is selected and 4 is finished too, 5 is next when unfinished. With nothing left above,
    // the search falls back to the leftmost.
    for (int color = selected + 1; Has(color); ++color)
        if (IsUnfinished(color)) return color;
    return FirstUnfinished();
}

} // namespace Palwick
