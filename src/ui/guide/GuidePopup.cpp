/*
 * Lends one node of the running interface to a dark mask, points a bobbing finger at it and waits
 * for the tap. Both setters put an earlier target back, store the new one and go through Begin to
 * LiftTarget, at once or after a timer. LiftTarget moves the node under the pop-up and leaves a
 * gap in its old place; PutTargetBack undoes this from the saved parent, index and scale. Those
 * saved values must stay untouched until it has run.
 */
#include "ui/guide/GuidePopup.h"

#include "engine/anim/Tweens.h"
#include "framework/time/Timer.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr int kInputCount = 7;
constexpr float kOpaque = 255;
constexpr Vec2 kFingerPlace{12, -60};
constexpr float kFingerDip = -16;
constexpr float kPulseScale = 1.1f;
constexpr float kBeatSeconds = 0.5f;

Popup::Options GuideOptions()
{
    Popup::Options options;
    options.canAndroidBackClosePopup = false;
    options.animType = Popup::AnimType::Fade;
    return options;
}

} // namespace

GuidePopup::GuidePopup() : Popup(GuideOptions()), m_nTimerID(Timer::kNone) {}

View GuidePopup::Layout()
{
    // The mask is the pop-up's own image, so that every child is drawn above it.
    // clang-format off
    return Shape(Colors::Scrim).BlocksTouches().Bind(m_mask).Holding(
        Box(Icon("touch_app", IconSize::Emblem, Colors::Gold).At(Anchor::Center).Bind(m_hand))
            .At(Anchor::Center, kFingerPlace).As("AnimatedFinger", m_animatedFinger).Hidden());
    // clang-format on
}

void GuidePopup::OnShowing(const Args& inData)
{
    if (inData.Size() != kInputCount) return Close(true);
    SetForceGuideTarget(inData.GetOr<ConstData::eForceGuides>(0),
        {.node = inData.GetOr<Ref<Node>>(1),
            .revert = inData.GetOr<bool>(2),
            .maskAlpha = inData.GetOr<int>(3),
            .delay = inData.GetOr<float>(4),
            .fingerOffset = {inData.GetOr<float>(5), inData.GetOr<float>(6)}});
}

void GuidePopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    Timer::Stop(m_nTimerID);
    m_animatedFinger->SetActive(false);
    // However the guide ends, a borrowed button must not be destroyed with it.
    PutTargetBack();
}

void GuidePopup::SetForceGuideTarget(ConstData::eForceGuides guide, const Target& target)
{
    // This must come first, because putting the old target back reads m_target and
    // m_bWorldPositionStays, which the lines below and Begin overwrite.
    PutTargetBack();
    m_forceGuide = guide;
    m_bWorldPositionStays = true;
    m_pulses = false;
    Begin(target);
}

void GuidePopup::SetGuideTarget(const Target& target, bool worldPositionStays, bool scaleAnimation)
{
    if (!target.node) return Close(true);
    PutTargetBack();
    m_forceGuide.reset();
    m_bWorldPositionStays = worldPositionStays;
    m_pulses = scaleAnimation;
    Begin(target);
}

void GuidePopup::Begin(const Target& target)
{
    // A delayed lift that is still pending would otherwise run as well and lift the new target a
    // second time.
    Timer::Stop(m_nTimerID);
    m_target = target;
    if (target.node) m_vecOrgScale = target.node->Scale();
    if (target.delay <= 0) return LiftTarget();
    m_mask->SetAlpha(0);
    m_nTimerID = Timer::S().Post2Scale({this, &GuidePopup::LiftTarget}, target.delay);
}

void GuidePopup::LiftTarget()
{
    m_mask->SetAlpha(static_cast<float>(m_target.maskAlpha) / kOpaque);
    if (!m_target.node) return Close(true);

    Node& target = *m_target.node;
    m_targetParent = target.Parent();
    // Parent and index have to be read before the gap goes in and the target moves out, since
    // those steps change them.
    m_nTargetSiblingIndex = target.SiblingIndex();
    m_gap = Box().Size(target.Size().x, target.Size().y).BuildIn(m_targetParent);
    m_gap->EditHints().isFloating = target.Hints().isFloating;
    m_gap->SetSiblingIndex(m_nTargetSiblingIndex);
    target.SetParent(&GetNode(), Node::Keep::World);
    // As the first child the target is drawn above the mask but below the finger.
    target.SetAsFirstSibling();
    target.GetOrAdd<Button>().clicked.AddOnce({this, &GuidePopup::OnClickTarget});

    // Target and finger now share a parent, so their local positions compare directly: a target at
    // (100, 200) with no offset puts the finger at (112, 140).
    m_animatedFinger->SetLocalPosition(target.LocalPosition() + kFingerPlace + m_target.fingerOffset);
    m_animatedFinger->SetActive(true);
    // The bob moves the hand inside the finger node, so it does not disturb the placing above, and
    // a loop that still runs is kept.
    if (!Tweens::IsTweening(*m_hand))
        Tweens::MoveAnchoredY(m_hand, kFingerDip, kBeatSeconds).With(Ease::InOutSine).Looping(kForever, Loop::Yoyo);
    if (!m_pulses) return;
    m_actions = Sequence(*this)
                    .Append(Tweens::Scale(target, m_vecOrgScale * kPulseScale, kBeatSeconds).With(Ease::InSine))
                    .Append(Tweens::Scale(target, m_vecOrgScale, kBeatSeconds).With(Ease::OutSine))
                    .Looping(kForever);
}

void GuidePopup::PutTargetBack()
{
    m_actions.Kill();
    // Exchanging the references for null makes a repeated call harmless, such as the one on hiding
    // when nothing was lifted.
    if (const Ref<Node> gap = std::exchange(m_gap, nullptr)) {
        gap->SetActive(false);
        gap->Destroy();
    }
    const Ref<Node> parent = std::exchange(m_targetParent, nullptr);
    if (!parent || !m_target.node || !m_target.revert) return;

    Node& target = *m_target.node;
    target.SetParent(parent.Get(), m_bWorldPositionStays ? Node::Keep::World : Node::Keep::Local);
    target.SetSiblingIndex(m_nTargetSiblingIndex);
    // The pulse may have been stopped anywhere between 1 and 1.1 times the scale.
    target.SetScale(m_vecOrgScale);
    target.Get<Button>().clicked.Remove({this, &GuidePopup::OnClickTarget});
}

void GuidePopup::OnClickTarget()
{
    m_forceGuide ? OnClickForceGuideButton(*m_forceGuide) : OnClickGuideButton();
}

void GuidePopup::OnClickForceGuideButton(ConstData::eForceGuides guide)
{
    Close(false);
    DataManager::FinishForceGuide(guide);
}

} // namespace Palwick
