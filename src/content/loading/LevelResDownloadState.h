#pragma once

namespace Palwick {

/// The first value of the message `LevelDownloadingEvent`; each is followed by its own.
enum class LevelResDownloadState {
    /// The picture.
    Start,
    /// The download's progress, a `float` from 0 to 1.
    Process,
    /// The unique name.
    End,
    /// The unique name and the error's text.
    Error,
    /// Nothing: the picture is shipped or cached, and there is no download to follow.
    FakeLoad,
};

} // namespace Palwick
