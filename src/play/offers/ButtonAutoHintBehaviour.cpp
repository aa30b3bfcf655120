/*
 * Runs the look of the idle offer: a button that slides in, wags and bounces, with a ring that
 * drains around it. Movement belongs to the button's node and animator, the countdown to the ring
 * image, so each is stopped by its own method. `HideAni` and `Vanish` both end by deactivating the
 * button, and `OnDisable` then restores the pose for the next time.
 */
#include "play/offers/ButtonAutoHintBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "play/offers/OfferFace.h"
#include "play/tools/ToolLooks.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr Vec2 kRestPosition{-80, -125};
constexpr float kRestScale = 0.6f;
constexpr float kVanishTime = 0.2f;
constexpr float kPunch = 0.1f;
constexpr float kPunchTime = 0.6f;
constexpr float kPunchPeriod = 2;
constexpr float kWagSpeed = 1.8f;

constexpr float kRingWidth = 12;
constexpr float kDrainTime = 10.5f;
constexpr float kYellowFrom = 1.6f;
constexpr float kRedFrom = 5.6f;
constexpr float kTintTime = 2;

View Ring()
{
    return Shape(Colors::Green, Corner::Round).Fill().Set<Image>([](Image& ring) {
        ring.SetOutlineWidth(kRingWidth);
        ring.SetFill(Image::Fill::Radial);
    });
}

View Look(std::string_view motif, int amount)
{
    return Box(Motif(motif, kOfferMotifSize), OfferTag(amount)).Fill();
}

} // namespace

View ButtonAutoHintBehaviour::Layout()
{
    // clang-format off
    return RoundButton(Ring().As("ImageAutoFill", m_imageAutoFill), kOfferSize)
        .Holding(Wagging(Box(
            Look("bulb", kHints).As("AnimationHint", m_goAnimationHint),
            Look("brush", kBrushes).As("Tool", m_goTool).Hidden())).Bind(m_animator).Fill())
        .At(Anchor::TopLeft, kRestPosition).Scaled(kRestScale).Hidden();
    // clang-format on
}

void ButtonAutoHintBehaviour::SetOffersBrush(bool offersBrush)
{
    // Exactly one of the two looks is active, since both fill the same space.
    m_goTool->SetActive(offersBrush);
    m_goAnimationHint->SetActive(!offersBrush);
}

void ButtonAutoHintBehaviour::StartCountdown()
{
    // Ends the tweens of an earlier countdown, which would go on pulling at the fill and colour
    // that are reset here.
    StopCountdown();
    m_imageAutoFill->SetFillAmount(1);
    m_imageAutoFill->SetColor(Colors::Green);
    // `GameOffers` starts the countdown while the coin button is still sliding out, so the ring
    // stays full for those 0.6 seconds. The tints do not overlap: gold runs from 1.6 to 3.6
    // seconds, and red from 5.6 to 7.6.
    Tweens::Fill(*m_imageAutoFill, 0, kDrainTime).With(Ease::Linear).After(kOfferSlideTime);
    Tweens::Tint(*m_imageAutoFill, Colors::Gold, kTintTime).After(kYellowFrom);
    Tweens::Tint(*m_imageAutoFill, Colors::Alert, kTintTime).After(kRedFrom);
}

void ButtonAutoHintBehaviour::StopCountdown()
{
    Tweens::Kill(*m_imageAutoFill);
}

void ButtonAutoHintBehaviour::OnEnable()
{
    // Undoes the lock that `Vanish` leaves on the button.
    GetNode().Get<Button>().SetInteractable(true);
    m_animator->SetSpeed(kWagSpeed);
    Tweens::MoveAnchoredX(*this, kRestPosition.x + kOfferSlideDistance, kOfferSlideTime).With(Ease::OutBack);
    // The first bounce waits for the slide to end, and then one follows every 2 seconds until the
    // node's tweens are killed.
    Tweens::Repeat(GetNode(), kOfferSlideTime, kPunchPeriod, [this] { PunchScale(); });
}

void ButtonAutoHintBehaviour::PunchScale()
{
    m_animator->Play(kWagOnce);
    Tweens::PunchScale(*this, kPunch, kPunchTime, 1, 0);
}

void ButtonAutoHintBehaviour::HideAni()
{
    if (!IsActive()) return;
    // Ends the bounces and a slide in that is still under way, which would fight the slide out
    // over the same position.
    StopMoving();
    Tweens::MoveAnchoredX(*this, kRestPosition.x, kOfferSlideTime).With(Ease::InBack).Then(this, [this] {
        SetActive(false);
    });
}

void ButtonAutoHintBehaviour::Vanish()
{
    StopMoving();
    // A second tap as it shrinks must not ask for a second video.
    GetNode().Get<Button>().SetInteractable(false);
    Tweens::Scale(*this, 0, kVanishTime).Then(this, [this] {
        SetActive(false);
        GetNode().SetScale(kOfferScale);
    });
}

void ButtonAutoHintBehaviour::OnDisable()
{
    StopMoving();
    // A wag can be stopped halfway, which would leave the motif tilted or stretched when the
    // button comes back.
    m_animator->GetNode().SetRotation(0);
    m_animator->GetNode().SetScale(1);
    GetNode().SetAnchoredPosition(kRestPosition);
    GetNode().SetScale(kRestScale);
}

void ButtonAutoHintBehaviour::StopMoving()
{
    m_animator->Stop();
    Tweens::Kill(GetNode());
}

} // namespace Palwick
