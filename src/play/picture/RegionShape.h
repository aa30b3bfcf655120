#pragma once

#include "content/level/Region.h"

namespace Palwick {

/// Calls `visit` with the three point indices of each triangle. What a damaged level file may hold besides, an index
/// outside the points or an incomplete triple, is passed over.
template <class Visitor>
void ForEachTriangle(const Region& region, Visitor visit)
{
    const auto isPoint = [&](int index) { return index >= 0 && index < std::ssize(region.points); };
    const std::vector<int>& indices = region.triangles;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (isPoint(indices[i]) && isPoint(indices[i + 1]) && isPoint(indices[i + 2]))
            visit(indices[i], indices[i + 1], indices[i + 2]);
    }
}

} // namespace Palwick
