#pragma once

#include "content/level/LevelInfoPtr.h"

namespace Palwick {

class FeedPictures;

/// The picture that the player opened last, which the next batches are to resemble, and the number of the batch that
/// comes next, from 1. Both live in the preferences.
namespace ReferencePicture {

int Id();
/// Another picture starts the count again.
void Enter(int id);
/// So does finding that the catalogue lacks it, which gives null.
LevelInfoPtr FindIn(const FeedPictures& pictures);

int RefreshTimes();
/// Ignores anything below 1.
void SetRefreshTimes(int times);
void CountRefresh();

} // namespace ReferencePicture

} // namespace Palwick
