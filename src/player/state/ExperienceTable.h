#pragma once

#include "framework/Prelude.h"

#include <map>

namespace Palwick {

inline constexpr int kMaxLevel = 2520;

/// The experience at which each level starts. Beyond its last row it goes on in equal steps up to the highest level.
class ExperienceTable {
public:
    ExperienceTable() = default;
    /// Rows of {"LevelID", "Exp"}; a row's level is its id plus `levelOffset`.
    ExperienceTable(const Json& rows, int levelOffset, int step);

    std::optional<int> StartOf(int level) const;
    int LevelOf(int exp) const;

private:
    std::map<int, int> m_starts;
};

} // namespace Palwick
