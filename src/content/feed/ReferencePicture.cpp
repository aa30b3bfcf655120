/*
 * Keeps the last opened picture's id and the number of the next batch in the preferences; every
 * change of that number goes through `SetRefreshTimes`.
 */
#include "content/feed/ReferencePicture.h"

#include "content/feed/FeedPictures.h"
#include "framework/storage/Stored.h"

namespace Palwick::ReferencePicture {

namespace {

constexpr StoredInt kId{"QV_CARD_PICK_USER_ENTER_ID", 0, Storage::Direct};
constexpr StoredInt kRefreshTimes{"QV_CARD_PICK_REFRESH_TIMES", 1, Storage::Direct};

} // namespace

int Id()
{
    return kId.Get();
}

void Enter(int id)
{
    if (id == Id()) return;
    // An id below 1 leaves the stored one in place, yet the count restarts.
    if (id > 0) kId.Set(id);
    SetRefreshTimes(1);
}

LevelInfoPtr FindIn(const FeedPictures& pictures)
{
    // `FindAny` also finds invalid pictures, so only one that is missing altogether restarts the
    // count.
    LevelInfoPtr level = pictures.FindAny(Id());
    if (!level) SetRefreshTimes(1);
    return level;
}

int RefreshTimes()
{
    return kRefreshTimes.Get();
}

void SetRefreshTimes(int times)
{
    if (times > 0) kRefreshTimes.Set(times);
}

void CountRefresh()
{
    SetRefreshTimes(SaturatingAdd(RefreshTimes(), 1));
}

} // namespace Palwick::ReferencePicture
