/*
 * Plays the arrival of a gift package as one chain: the parts grow one after another, the third
 * shakes, and the end of the shake starts the flight. The growing and shaking are tweens on the
 * parts, while the flight moves the button as a whole.
 */
#include "play/offers/ButtonPackageBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "play/tools/ToolLooks.h"

namespace Palwick {

namespace {

constexpr float kGrowTime = 0.4f;
constexpr float kGrownScale = 1.2f;
constexpr float kSecondPartDelay = 0.1f;
constexpr float kThirdPartDelay = 0.6f;
constexpr float kShakeAngle = 60;
constexpr float kShakeTime = 0.7f;
constexpr int kShakeVibrato = 7;
constexpr float kFlyDelay = 0.3f;
constexpr float kFlyTime = 0.3f;
constexpr float kLandedScale = 0.83f;

} // namespace

void ButtonPackageBehaviour::ShowAni(Vec2 endPos, Action callback)
{
    SetActive(true);
    animator->SetActive(false);
    timeDisplay->SetActive(false);
    for (const Ref<Node>& part : parts)
        part->SetScale(0);

    Tweens::Scale(parts[0], kGrownScale, kGrowTime).With(Ease::OutBack);
    Tweens::Scale(parts[1], kGrownScale, kGrowTime).After(kSecondPartDelay);
    Tweens::Scale(parts[2], kGrownScale, kGrowTime).After(kThirdPartDelay);
    // The shake starts with the third part's growth and ends at 1.3 seconds. The flight waits 0.3
    // more and takes 0.3, so the package lands at about 1.9 seconds.
    Tweens::PunchRotation(parts[2], kShakeAngle, kShakeTime, kShakeVibrato)
        .After(kThirdPartDelay)
        .Then(this, [this, endPos, callback] { FlyTo(endPos, callback); });
}

void ButtonPackageBehaviour::FlyTo(Vec2 endPos, const Action& callback)
{
    Tweens::Scale(*this, kLandedScale, kFlyTime).After(kFlyDelay);
    Tweens::Move(*this, endPos, kFlyTime).After(kFlyDelay).Then(this, [this, callback] {
        // Called while the node still exists; nothing may use the package afterwards.
        callback();
        GetNode().Destroy();
    });
}

void ButtonPackageBehaviour::StopAni()
{
    // Stopping before the shake ends also drops the flight that hangs on it. A flight already
    // begun goes on, as it does not run on the parts.
    for (const Ref<Node>& part : parts)
        Tweens::Kill(*part);
}

void ButtonPackageBehaviour::WaitAni()
{
    parts[2]->SetScale(0);
    animator->Play(kWagLoop);
}

} // namespace Palwick
