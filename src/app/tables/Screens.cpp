#include "app/tables/Screens.h"

#include "engine/ui/Views.h"

namespace Palwick {

std::vector<View> AllScreens()
{
    // clang-format off
    return {
    };
    // clang-format on
}

} // namespace Palwick
