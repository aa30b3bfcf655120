#pragma once

#include "content/feed/Levels.h"
#include "content/feed/Pick.h"

namespace Palwick {

struct FeedState;
struct Quota;
class StoredIdList;

/// Makes one batch, and moves its pictures from wherever they were to their new place in the feed. It is made for the
/// occasion; everything throws when the quota table has no row to offer.
class BatchMaker {
public:
    explicit BatchMaker(FeedState& feed);

    int BatchSize() const;
    /// From the pool to the end of the shown pictures.
    void Refresh();
    /// To the front of the recommended pictures, and only pictures that the player has not begun: from the pool while
    /// it lasts, then from the shown pictures, then from the recycled ones.
    void Flip();

private:
    Quota CurrentQuota() const;
    SplitLevels Split(const Levels& levels) const;

    Levels GetFreshLevels(Levels pool, int count, PickSource source);
    void Arrange(Levels& batch) const;
    void ArrangeWithSpecials(Levels& batch, const Levels& specials) const;

    // The shown and the recycled pictures that the player has not begun.
    Levels GetFlipShowLevelInfos() const;
    Levels GetFlipRetreadLevelInfos() const;

    void TopUpFromSeen(Levels& batch, int missing, const Levels& specials);
    void TopUpFrom(StoredIdList& list, const Levels& candidates, Levels& batch, int missing, Levels specials);
    void Recycle();

    FeedState& m_feed;
    /// Null when the player has opened no picture that the catalogue knows.
    LevelInfoPtr m_reference;
};

} // namespace Palwick
