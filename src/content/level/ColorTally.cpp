/*
 * Groups the region ids by colour once, then counts the coloured ones as they come. CatchUp()
 * reads the colouring order from m_idsSeen on, or from its beginning after a clear. Nothing else
 * moves the coloured counts, so it has to run before they are read.
 */
#include "content/level/ColorTally.h"

namespace Palwick {

ColorTally::ColorTally(const LevelFileData& file, const ColoredRegions& colored)
    : m_file(file), m_colored(colored), m_entries(std::max(file.colors.size(), file.regions.size()))
{
    for (const Region& region : file.regions) {
        if (region.colorIndex == Region::kNoColor) ++m_noColorCount;
        if (region.colorIndex >= 0) ++m_paintableCount;
        if (Find(region.colorIndex)) m_entries[region.colorIndex].regions.push_back(region.id);
    }
}

void ColorTally::CatchUp()
{
    // A set that was cleared and refilled may be as long as before, so its length alone would not
    // tell.
    if (m_clearsSeen != m_colored.TimesCleared()) StartOver();
    for (; m_idsSeen < m_colored.Count(); ++m_idsSeen)
        Count(m_colored.InOrder()[m_idsSeen], m_idsSeen);
}

const ColorTally::Entry* ColorTally::Find(int colorIndex) const
{
    return colorIndex >= 0 && colorIndex < std::ssize(m_entries) ? &m_entries[colorIndex] : nullptr;
}

void ColorTally::StartOver()
{
    for (Entry& entry : m_entries)
        entry = {.regions = std::move(entry.regions)};
    m_coloredCount = 0;
    m_idsSeen = 0;
    m_clearsSeen = m_colored.TimesCleared();
}

void ColorTally::Count(int regionId, int order)
{
    const Region* region = m_file.FindRegion(regionId);
    if (!region || region->colorIndex < 0) return;
    // Counted before the lookup because the constructor counts such a region too; otherwise a
    // colour past the entries would keep IsAllColored() false.
    ++m_coloredCount;
    if (!Find(region->colorIndex)) return;

    Entry& entry = m_entries[region->colorIndex];
    ++entry.coloredCount;
    if (entry.lowestColored < 0 || regionId < entry.lowestColored) {
        entry.lowestColored = regionId;
        entry.lowestColoredOrder = order;
    }
}

} // namespace Palwick
