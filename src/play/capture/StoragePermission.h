#pragma once

#include "engine/core/Delegate.h"
#include "platform/services/KelPermissions.h"

/// The player's leave to put a photo or a video into the album.
namespace Palwick::StoragePermission {

using Listener = Engine::Delegate<void(const KelPermissions::Statuses&)>;

bool IsHeld();
/// Has the system ask the player. Once it no longer will, the player is sent to its settings, and no answer comes.
void Request(const Listener& listener);
/// For the listener: whether it has been granted. It goes on listening while the answers are about other permissions.
bool TakeAnswer(const KelPermissions::Statuses& statuses, const Listener& listener);

} // namespace Palwick::StoragePermission
