/*
 * Slides the free-coins button between a rest position at the left edge and its shown place. The
 * slides are tweens on the button's own node, and `Hide` is where both ways of leaving end, with
 * position and scale put back for the next slide in.
 */
#include "play/offers/ButtonAutoCoinBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "play/offers/OfferFace.h"
#include "play/tools/ToolLooks.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr Vec2 kRestPosition{-80, -125};

} // namespace

View ButtonAutoCoinBehaviour::Layout()
{
    return RoundButton(Wagging(Motif("coin", kOfferMotifSize)).Bind(m_animator), kOfferSize)
        .Holding(OfferTag(kCoins))
        .At(Anchor::TopLeft, kRestPosition)
        .Scaled(kOfferScale)
        .Hidden();
}

void ButtonAutoCoinBehaviour::OnEnable()
{
    m_animator->GetNode().SetRotationY(0);
    // From x -80 to 70. The flag is used up by the first slide that finishes, so later ones bring
    // no spin until it is set again.
    Tweens::MoveAnchoredX(*this, kRestPosition.x + kOfferSlideDistance, kOfferSlideTime)
        .With(Ease::OutBack)
        .Then(this, [this] {
            if (std::exchange(isPlayAnim, false)) m_animator->Play(kWatchVideo);
        });
}

void ButtonAutoCoinBehaviour::HideAni(Action callBack)
{
    Tweens::Kill(GetNode());
    Tweens::MoveAnchoredX(*this, kRestPosition.x - kOfferSlideDistance, kOfferSlideTime)
        .With(Ease::InBack)
        .Then(this, [this, callBack] {
            // Hidden first, so that the callback finds the button inactive and can put another in
            // its place.
            Hide();
            callBack();
        });
}

void ButtonAutoCoinBehaviour::Hide()
{
    Tweens::Kill(GetNode());
    SetActive(false);
    GetNode().SetAnchoredPosition(kRestPosition);
    GetNode().SetScale(kOfferScale);
}

} // namespace Palwick
