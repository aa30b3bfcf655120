#pragma once

#include "content/level/LevelInfoPtr.h"
#include "content/tables/CategoryType.h"

namespace Palwick {

/// The categories that get a tab after "All", in their order: those that are allowed and that some picture belongs to.
std::vector<CategoryType> ShownCategories(const std::vector<LevelInfoPtr>& levels, const std::vector<int>& allowed);

/// A strip of tabs, measured from the left end of its content.
struct StripGeometry {
    struct Tab {
        float left = 0;
        float right = 0;
    };

    std::vector<Tab> tabs;
    float contentWidth = 0;
    float viewWidth = 0;
    /// Normalised.
    float position = 0;
};

/// The normalised position that brings the neighbours of a newly chosen tab into view. `chosen` is never the first.
float StripScrollTarget(const StripGeometry& strip, int previous, int chosen);

} // namespace Palwick
