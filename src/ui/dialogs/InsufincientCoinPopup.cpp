/*
 * Builds a fixed dialog that reads nothing from its opener; its button only closes it and leads
 * nowhere by itself.
 */
#include "ui/dialogs/InsufincientCoinPopup.h"

#include "ui/kit/Kit.h"

namespace Palwick {

View InsufincientCoinPopup::Layout()
{
    // clang-format off
    return Dialog(Term("NotEnoughCoins"),
        Column(Space::Large,
            Body(Term("NotEnoughCoinsWords")),
            PrimaryButton(Term("GoPaint")).Named("ButtonJumpLibrary").OnClick(Closing(false))),
        "coin");
    // clang-format on
}

} // namespace Palwick
