#pragma once

#include "content/feed/StoredIdList.h"

namespace Palwick {

/// Where the feed has put each picture so far. These lists are all that it remembers of them between runs.
struct FeedLists {
    void ReadSaveData(bool log);
    /// Adds to the front of the recommended pictures, and marks as new whichever were not among them.
    void Recommend(const std::vector<int>& ids);

    /// They take the first featured places.
    StoredIdList top{"QV_CARD_PICK_TOP_IDS"};
    /// The pictures of the advertisement that brought the player. Only ever read.
    StoredIdList ad{"QV_CARD_PICK_AD_IDS"};
    /// As they were first placed.
    StoredIdList featured{"ZP_ZP_CARD_PICK_B_CHOICE_IDS"};
    /// Added by scrolling.
    StoredIdList shown{"ZP_ZP_CARD_PICK_B_SHOW_IDS"};
    /// Once recommended, and free to be recommended again.
    StoredIdList recycled{"ZP_ZP_CARD_PICK_B_RETREAD_IDS"};
    /// Newest batch first.
    StoredIdList recommended{"ZP_ZP_CARD_PICK_B_RECOMMEND_IDS"};
    StoredIdList markedNew{"ZP_ZP_CARD_PICK_B_NEW_IDS"};
    StoredIdList unlocked{"ZP_ZP_CARD_PICK_B_VIDEO_UNLOCKED_IDS"};
};

} // namespace Palwick
