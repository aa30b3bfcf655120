/*
 * Builds a fixed dialog with an icon, a few words and one button that closes it; nothing its
 * opener passes is read here.
 */
#include "ui/dialogs/PullDownRefrehTipPopup.h"

#include "ui/kit/Kit.h"

namespace Palwick {

View PullDownRefrehTipPopup::Layout()
{
    // clang-format off
    return Dialog(Term("PullDownTitle"),
        Column(Space::Large,
            IconBadge("arrow_downward", Colors::Accent, IconSize::Emblem),
            Body(Term("PullDownWords")),
            PrimaryButton(Term("OK")).Named("ButtonClose").OnClick(Closing(false))));
    // clang-format on
}

} // namespace Palwick
