/*
 * Draws a switch whose whole look follows from one share, 0 for off and 1 for on. SetOn picks the
 * target, and Pose turns the share into colour and knob position, at once or on each tween step.
 */
#include "ui/kit/Switch.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Views.h"
#include "ui/kit/Theme.h"

namespace Palwick {

namespace {

constexpr Vec2 kTrackSize{74, 44};
constexpr float kKnobSize = 36;
// (74 - 44) / 2 = 15 to either side of the centre. The knob of 36 then keeps a gap of 4 at the
// end, the same as above and below.
constexpr float kTravel = (kTrackSize.x - kTrackSize.y) / 2;
constexpr Color kOffColor = Color::Hex(0xbababa);
constexpr float kSlideTime = 0.15f;

} // namespace

View Switch::Layout()
{
    const View knob = Shape(Colors::Card, Corner::Round).Shadowed(kSoftShadow).Size(kKnobSize);
    return Shape(kOffColor, Corner::Round)
        .Size(kTrackSize.x, kTrackSize.y)
        .Bind(m_track)
        .Holding(knob.At(Anchor::Center, {-kTravel, 0}).Bind(m_knob));
}

void Switch::SetOn(bool isOn, bool isAnimated)
{
    m_isOn = isOn;
    // A slide still running would go on writing its own share. The new one starts from m_share, so
    // a switch flipped halfway turns back from where it is.
    Tweens::Kill(*this);
    if (isAnimated)
        Tweens::Value(*this, m_share, isOn ? 1 : 0, kSlideTime, [this](float share) { Pose(share); });
    else
        Pose(isOn ? 1 : 0);
}

void Switch::Pose(float share)
{
    m_share = share;
    m_track->SetColor(Lerp(kOffColor, Colors::Accent, share));
    m_knob->SetAnchoredX(Lerp(-kTravel, kTravel, share));
}

} // namespace Palwick
