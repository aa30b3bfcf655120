#include "content/feed/FeedLists.h"

#include <algorithm>

namespace Palwick {

void FeedLists::ReadSaveData(bool log)
{
    for (StoredIdList* list : {&top, &ad, &featured, &shown, &recycled, &recommended, &markedNew, &unlocked})
        list->ReadSaveIds(log);
}

void FeedLists::Recommend(const std::vector<int>& ids)
{
    std::vector<int> added = recommended.Prepend(ids);
    // The new ones are kept in the order of arrival, and the front of the list is what arrived last.
    std::ranges::reverse(added);
    markedNew.Append(added);
}

} // namespace Palwick
