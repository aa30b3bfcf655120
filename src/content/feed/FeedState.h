#pragma once

#include "content/feed/EditorialList.h"
#include "content/feed/FeedLists.h"
#include "content/feed/FeedPictures.h"
#include "content/feed/QuotaTable.h"

namespace Palwick {

/// The tables that tune the feed, as they were last read.
struct FeedTuning {
    bool IsSpecial(const LevelInfo& level) const;
    LevelTest SpecialTest() const;

    QuotaTable quotas;
    /// How well each theme keeps players, from 0 to 1.
    std::unordered_map<int, float> retention;
    std::unordered_set<int> noPick;
    SpecialLevelPrices specialPrices;

    // Every content update delivers these too, but the A/B tables have taken their place in the rules.
    std::vector<int> plainRecommended;
    std::vector<LevelChoiceDataInfo> plainFeatured;
    std::vector<LevelAdDataInfo> ads;
};

/// All that the feed knows. `CardPickVersionBManager` owns it.
struct FeedState {
    FeedState() = default;
    FeedState(const FeedState&) = delete;

    /// Takes in the catalogue, notes each picture's retention, and fills the pool.
    void SetUp(const Levels& catalogue);

    /// The "All" tab. The first time that there are featured pictures, it settles their places for good.
    Levels AllTab();
    /// What the category tabs may list.
    Levels CategoryCandidates();

    /// The valid pictures of a stored list.
    Levels In(const StoredIdList& list) const { return pictures.WithIds(list.Ids()); }

    FeedTuning tuning;
    FeedPictures pictures;
    EditorialList featuredList{pictures};
    EditorialList recommendList{pictures};
    FeedLists lists;
    /// The pictures that have no place yet, and are not reserved for one.
    Levels pool;
    /// The debug switch.
    bool log = false;

private:
    bool IsPlacedOrReserved(const LevelInfo& level);
    void PlaceFeatured(const Levels& listed);
};

} // namespace Palwick
