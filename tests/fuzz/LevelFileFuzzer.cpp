// Any bytes are either refused with an `Error`, or give a model that can be queried and coloured to the end.

#include "content/level/ColorTally.h"
#include "content/level/LevelFileParser.h"
#include "engine/core/Error.h"

using namespace Palwick;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LevelFileData file;
    try {
        file = ParseLevelFileContents({reinterpret_cast<const char*>(data), size});
    } catch (const Error&) {
        return 0;
    }

    ColoredRegions colored;
    for (const Region& region : file.regions) {
        for (const int id : file.RegionsInCell(file.CellKey(region.bounds.Width(), region.bounds.Height())))
            colored.Add(id);
        colored.Add(region.id);
    }
    ColorTally tally(file, colored);
    tally.CatchUp();
    if (!tally.IsAllColored()) std::abort();
    return 0;
}
