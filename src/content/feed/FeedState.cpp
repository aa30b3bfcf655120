/*
 * Splits the catalogue into pictures that may still be picked and pictures that already have a
 * place. `SetUp` renews the look-ups and then refills the pool, and the tabs read the stored lists
 * through those look-ups, so they show nothing before a catalogue has come in.
 */
#include "content/feed/FeedState.h"

#include "content/level/LevelInfo.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Palwick {

bool FeedTuning::IsSpecial(const LevelInfo& level) const
{
    return specialPrices.contains(level.ConfigId());
}

LevelTest FeedTuning::SpecialTest() const
{
    // The test holds a pointer to this tuning, which must outlive it.
    return [this](const LevelInfo& level) { return IsSpecial(level); };
}

void FeedState::SetUp(const Levels& catalogue)
{
    // An empty catalogue leaves `pictures` as it was, but the pool is still emptied.
    if (!catalogue.empty()) {
        pictures = FeedPictures(catalogue);
        recommendList.Forget();
        featuredList.RetryIfEmpty();
    }
    pool.clear();
    for (const LevelInfoPtr& level : catalogue) {
        const LevelResData& data = level->configData;
        if (!data.IsVaild() || !tuning.quotas.HasStyle(data.T1())) continue;
        // A retention of 0.457 becomes 45, by which `PickCache` ranks the picture; a theme without
        // an entry leaves the old value.
        if (const auto retention = tuning.retention.find(data.T4()); retention != tuning.retention.end())
            level->t4Retain = TruncateToInt(retention->second * 100.0f);
        if (!IsPlacedOrReserved(*level)) pool.push_back(level);
    }
}

bool FeedState::IsPlacedOrReserved(const LevelInfo& level)
{
    const int id = level.ConfigId();
    for (const StoredIdList* list : {&lists.shown, &lists.recycled, &lists.recommended, &lists.ad, &lists.featured})
        if (list->Contains(id)) return true;
    return tuning.noPick.contains(id) || recommendList.HasId(id) || featuredList.HasName(level.UniqueName());
}

Levels FeedState::AllTab()
{
    Levels levels = In(lists.recommended);
    Append(levels, In(lists.recycled));
    if (lists.featured.IsEmpty()) PlaceFeatured(levels);
    Append(levels, In(lists.featured));
    Append(levels, In(lists.shown));
    // The first occurrence stays, so a picture both featured and shown stands among the featured.
    return WithoutRepeats(std::move(levels));
}

/// The top pictures that are not listed yet take over the first featured places, as far as there are any.
void FeedState::PlaceFeatured(const Levels& listed)
{
    Levels top = In(lists.top);
    RemoveAll(top, listed);
    std::vector<std::string> names = featuredList.Names();
    // With the names A, B, C and the unlisted top pictures X, Y, the places become X, Y, C.
    for (size_t place = 0; place < std::min(top.size(), names.size()); ++place)
        names[place] = top[place]->UniqueName();
    lists.featured.Append(IdsOf(pictures.WithNames(names)));
    lists.featured.SaveUnlessEmpty();
}

Levels FeedState::CategoryCandidates()
{
    Levels levels = pictures.AllValid();
    std::erase_if(levels, [this](const LevelInfoPtr& level) {
        const int id = level->ConfigId();
        // A picture on the featured list enters once it is placed, even if `noPick` names it; for
        // the others `noPick` decides.
        return featuredList.HasName(level->UniqueName()) ? !lists.featured.Contains(id) : tuning.noPick.contains(id);
    });
    return levels;
}

} // namespace Palwick
