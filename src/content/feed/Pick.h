#pragma once

#include "content/level/LevelInfoPtr.h"

namespace Palwick {

/// The rules that pick a picture, from the closest likeness to the reference picture down to none. A picture keeps the
/// number of the last one that picked it in `pickCardFunc`.
enum class PickRule {
    SameTags = 1,
    SharedMainTag,
    SameT3,
    SameT2,
    SameStyle,
    OtherStyleSameTheme,
    OtherStyleSharedMainTag,
    OtherStyle,
    AnyStyle,
};

/// Whether a run draws on pictures that the player has not seen, or on those shown or recommended before.
enum class PickSource { Library, Seen };

/// A picture that a run took, and why.
struct Pick {
    LevelInfoPtr level;
    PickRule rule = PickRule::AnyStyle;
    /// The style whose share of the batch it fills; 0 when it only makes up the numbers.
    int style = 0;
    /// It fills the share of the reference picture's style.
    bool isFromCascade = false;
};

} // namespace Palwick
