#pragma once

#include "content/level/ColoredRegions.h"
#include "content/level/LevelFileData.h"

namespace Palwick {

/// How far each colour of a picture has come, so that a tap need not walk every region. Its `LevelInfo` owns it, and
/// it is good for one level file and one set of coloured regions, which must outlive it.
class ColorTally {
public:
    struct Entry {
        /// In order of id.
        std::vector<int> regions;
        int coloredCount = 0;
        /// The lowest id that is coloured, and its place in the colouring order; -1 while none is.
        int lowestColored = -1;
        int lowestColoredOrder = -1;

        bool IsComplete() const { return coloredCount == std::ssize(regions); }
    };

    ColorTally(const LevelFileData& file, const ColoredRegions& colored);

    /// Takes in whatever happened to the coloured set since the last call.
    void CatchUp();

    /// Null for an index that is beyond both the palette and the number of regions.
    const Entry* Find(int colorIndex) const;
    int RegionCount() const { return static_cast<int>(m_file.regions.size()); }
    int NoColorCount() const { return m_noColorCount; }
    bool IsAllColored() const { return m_coloredCount == m_paintableCount; }

private:
    void StartOver();
    void Count(int regionId, int order);

    const LevelFileData& m_file;
    const ColoredRegions& m_colored;
    std::vector<Entry> m_entries;
    int m_noColorCount = 0;
    int m_paintableCount = 0;
    int m_coloredCount = 0;
    int m_idsSeen = 0;
    int m_clearsSeen = 0;
};

} // namespace Palwick
