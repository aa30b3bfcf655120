#pragma once

#include "ui/screens/Screen.h"

// What the home screen's tabs have in common. Each fills the room above the navigation bar.

namespace Palwick {

inline constexpr const char* kLibraryTabId = "library";
inline constexpr const char* kChallengeTabId = "challenge";
inline constexpr const char* kMyWorksTabId = "my_works";

inline constexpr float kNavBarHeight = 110;
/// The first row of a tab, with the coin counter at its right end.
inline constexpr float kTopRowHeight = 108;

/// For showing and hiding alike: the tabs slide past each other.
inline Screen::TransitionInfo TabTransition()
{
    Screen::TransitionInfo transition;
    transition.animationType = Screen::TransitionInfo::Type::Swipe;
    return transition;
}

} // namespace Palwick
