#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// The message that the player's work cannot be saved. While the same failure goes on, every later save fails too, and
/// the player is told once: again only after some write has succeeded since, or once they have left a picture.
class StorageFullNotice : public Service<StorageFullNotice> {
public:
    StorageFullNotice();

    /// Opens the message, unless the player has already been told of this failure.
    void Show();
    /// Opens it for a failure of what the player has just asked for, which always gets its answer.
    void Answer();
    /// The player has left a picture: the next failure is told again.
    void Rearm() { m_isTold = false; }

private:
    bool m_isTold = false;
};

} // namespace Palwick
