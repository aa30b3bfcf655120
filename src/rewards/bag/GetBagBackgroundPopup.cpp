/*
 * Builds a small dialog with one text, whose close button and OK button both end it in the same
 * way.
 */
#include "rewards/bag/GetBagBackgroundPopup.h"

#include "ui/kit/Kit.h"

namespace Palwick {

View GetBagBackgroundPopup::Layout()
{
    // clang-format off
    return Dialog(Term("Backgrounds"), CloseButton().Named("ButtonClose").OnClick(Closing(true)),
        Column(Space::Large,
            Body(Term("GetBackgroundWords")),
            PrimaryButton(Term("OK")).Named("ButtonOk").OnClick(Closing(true))),
        "star");
    // clang-format on
}

} // namespace Palwick
