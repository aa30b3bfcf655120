/*
 * Loads the stored lists together and puts new recommendations in front.
 */
#include "content/feed/FeedLists.h"

namespace Palwick {

void FeedLists::ReadSaveData(bool log)
{
    for (StoredIdList* list : {&top, &ad, &featured, &shown, &recycled, &recommended, &markedNew, &unlocked})
        list->ReadSaveIds(log);
}

void FeedLists::Recommend(const std::vector<int>& ids)
{
    // Walked backwards because each one goes to the front: 4, 7, 9 then stand as 4, 7, 9.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id)
        if (recommended.Prepend(*id)) markedNew.Append(*id);
}

} // namespace Palwick
