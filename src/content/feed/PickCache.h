#pragma once

#include "content/feed/Levels.h"

namespace Palwick {

/// The candidates of one pick run, searched by their tags. Every look-up gives the best matches first, by the retention
/// of their theme and then by weight, and takes nothing. A run asks about a dozen times, so one pass for each question
/// is cheaper than sorting the pool into an index.
class PickCache {
public:
    using Tags = std::vector<int>;

    explicit PickCache(Levels pool) : m_candidates(std::move(pool)) {}

    void RemoveCacheDicts(const Levels& taken) { RemoveAll(m_candidates, taken); }

    // These give one picture at most.
    Levels GetLevelFromT1T2T3T4(int t1, int t2, int t3, int t4) const;
    Levels GetLevelFromT1T2T3(int t1, int t2, int t3) const;
    Levels GetLevelFromT1T2(int t1, int t2) const;
    Levels GetLevelFromT1T4(int t1, int t4) const;
    Levels GetLevelFromT1MainTag(int t1, const Tags& tags) const;
    Levels GetLevelsFromDiffT1T4(int t1, int t4) const;
    Levels GetLevelsFromDiffT1MainTag(int t1, const Tags& tags) const;

    Levels GetLevelsFromT1(int t1, int count) const;
    Levels GetLevelsFromDiffT1(int t1, int count) const;
    Levels GetLevelsFromT(int count) const;

private:
    template <class Matches>
    Levels Best(int count, Matches matches) const;

    Levels m_candidates;
};

} // namespace Palwick
