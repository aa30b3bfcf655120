/*
 * Lays out a tappable month with a title and a selection backing that starts hidden; filling them
 * is left to the owner.
 */
#include "daily/older/ChallengeMonthListItem.h"

#include "ui/kit/Kit.h"

namespace Palwick {

View ChallengeMonthListItem::Layout()
{
    // clang-format off
    return Tappable(Box(
        Shape(Colors::AccentTint, Corner::Round).As("ImageSelected", imageSelected).Fill().Hidden(),
        Strong("").As("TextTitle", textTitle).Fill()).Size(IconSize::Hero, kTouchSize)).Bind(buttonMain);
    // clang-format on
}

} // namespace Palwick
