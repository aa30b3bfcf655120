/*
 * Builds the gold pill that the coin and hint buttons share, so both show their gain in the same
 * way.
 */
#include "play/offers/OfferFace.h"

#include "ui/kit/Kit.h"

namespace Palwick {

View OfferTag(int amount)
{
    return Row(0, Icon("play_arrow", IconSize::Large, Colors::Card), Title(Gain(amount)).Tint(Colors::Card))
        .Padding({Space::Small, 0, Space::Large, 0})
        .Height(IconSize::Large)
        .Backed(Colors::Gold, Corner::Round)
        .At(Anchor::Bottom);
}

} // namespace Palwick
