/*
 * Answers a pick run's questions with one scan of the remaining candidates for each. The look-ups
 * differ in the test and the count they hand to `Best`, which keeps the best matches in feed
 * order. The caller must pass what it takes to `RemoveCacheDicts`, or the next look-up may give it
 * again.
 */
#include "content/feed/PickCache.h"

#include "content/level/LevelInfo.h"

#include <algorithm>

namespace Palwick {

namespace {

/// The feed order. The id settles ties, so that a batch does not depend on the order of the catalogue.
bool SortFunc(const LevelInfoPtr& a, const LevelInfoPtr& b)
{
    // Retention outranks weight: 45 with weight 1 comes before 44 with weight 90.
    if (a->t4Retain != b->t4Retain) return a->t4Retain > b->t4Retain;
    if (a->configData.Weight() != b->configData.Weight()) return a->configData.Weight() > b->configData.Weight();
    return a->ConfigId() < b->ConfigId();
}

bool SharesTag(const LevelResData& data, const PickCache::Tags& tags)
{
    // One common tag is enough; an empty list on either side matches nothing.
    return std::ranges::find_first_of(data.MainTag(), tags) != data.MainTag().end();
}

} // namespace

template <class Matches>
Levels PickCache::Best(int count, Matches matches) const
{
    if (count <= 0) return {};
    Levels best;
    for (const LevelInfoPtr& level : m_candidates) {
        if (!matches(level->configData)) continue;
        // `best` is sorted at every step. With a count of 2 and retentions 40, 60, 50 it goes from
        // 40 to 60, 40 and then to 60, 50, 40, from which the last drops out.
        const auto place = std::ranges::upper_bound(best, level, SortFunc);
        // A candidate that ranks behind `count` better ones is not inserted at all.
        if (place - best.begin() < count) best.insert(place, level);
        if (std::ssize(best) > count) best.pop_back();
    }
    return best;
}

Levels PickCache::GetLevelFromT1T2T3T4(int t1, int t2, int t3, int t4) const
{
    return Best(
        1, [=](auto& data) { return data.T1() == t1 && data.T2() == t2 && data.T3() == t3 && data.T4() == t4; });
}

Levels PickCache::GetLevelFromT1T2T3(int t1, int t2, int t3) const
{
    return Best(1, [=](auto& data) { return data.T1() == t1 && data.T2() == t2 && data.T3() == t3; });
}

Levels PickCache::GetLevelFromT1T2(int t1, int t2) const
{
    return Best(1, [=](auto& data) { return data.T1() == t1 && data.T2() == t2; });
}

Levels PickCache::GetLevelFromT1T4(int t1, int t4) const
{
    return Best(1, [=](auto& data) { return data.T1() == t1 && data.T4() == t4; });
}

Levels PickCache::GetLevelFromT1MainTag(int t1, const Tags& tags) const
{
    return Best(1, [&](auto& data) { return data.T1() == t1 && SharesTag(data, tags); });
}

Levels PickCache::GetLevelsFromDiffT1T4(int t1, int t4) const
{
    return Best(1, [=](auto& data) { return data.T1() != t1 && data.T4() == t4; });
}

Levels PickCache::GetLevelsFromDiffT1MainTag(int t1, const Tags& tags) const
{
    return Best(1, [&](auto& data) { return data.T1() != t1 && SharesTag(data, tags); });
}

Levels PickCache::GetLevelsFromT1(int t1, int count) const
{
    return Best(count, [=](auto& data) { return data.T1() == t1; });
}

Levels PickCache::GetLevelsFromDiffT1(int t1, int count) const
{
    return Best(count, [=](auto& data) { return data.T1() != t1; });
}

Levels PickCache::GetLevelsFromT(int count) const
{
    return Best(count, [](auto&) { return true; });
}

} // namespace Palwick
