/*
 * Builds the two top-level screens. The three home tabs are made first, because MainScreen takes
 * them as its argument, and GameScreen follows as an entry of its own.
 */
#include "app/tables/Screens.h"

#include "daily/challenge/ChallengeNewSubScreen.h"
#include "engine/ui/Views.h"
#include "play/screen/GameScreen.h"
#include "ui/home/MainScreen.h"
#include "ui/library/LibraryScreen.h"
#include "ui/works/MyWorksScreen.h"

namespace Palwick {

std::vector<View> AllScreens()
{
    // clang-format off
    const std::vector<View> homeTabs{
        Make<LibraryScreen>(),
        Make<ChallengeNewSubScreen>(),
        Make<MyWorksScreen>(),
    };
    return {
        Make<MainScreen>(homeTabs),
        Make<GameScreen>(),
    };
    // clang-format on
}

} // namespace Palwick
