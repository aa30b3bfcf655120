/*
 * Plays an earned crown as one chain of awaited stages: sparks and a large crown appear here, the
 * crown flies to its day, and the day's own crown takes over. What it builds hangs under this
 * node, so clearing the children at the end removes it together.
 */
#include "daily/challenge/ChallengeNewFlyCrown.h"

#include "daily/Flourishes.h"
#include "daily/challenge/ChallengeArt.h"
#include "daily/challenge/ChallengeNewDayItem.h"
#include "engine/anim/Particles.h"
#include "engine/anim/Tweens.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kFlyHeight = 1;
constexpr float kFlyTime = 0.5f;
constexpr float kBigCrown = 5;
constexpr Color kColors[kCrownKinds] = {Color::Hex(0xe39a62), Color::Hex(0xb4c2d8), Colors::Gold, Color::Hex(0xc9a2ff)};

} // namespace

Vec2 ChallengeNewFlyCrown::Parabola(Vec2 start, Vec2 end, float height, float t)
{
    // The last term is 0 at both ends and exactly `height` at t = 0.5, where 4 * 0.5 * 0.5 is 1.
    return start + (end - start) * t + Vec2{0, 4 * height * t * (1 - t)};
}

void ChallengeNewFlyCrown::Sparkle(int state)
{
    // Higher states add faster layers: for state 3 the lowest speeds are 160, 230 and 300.
    for (int layer = 0; layer < state; ++layer) {
        const float speed = 160 + 70 * static_cast<float>(layer);
        const ParticleStyle style{.burst = 16,
            .life = {1, 1.6f},
            .speed = {speed, speed * 2},
            .size = {8, 16},
            .spin = {-240, 240},
            .drag = 2,
            .colors = {kColors[state - 1]}};
        Node& sparks = View().With<Particles>(style).BuildIn(*this);
        sparks.Get<Particles>().Play();
        if (layer == 2) Tweens::Scale(sparks, 2, 0.3f).After(0.15f);
    }
}

Routine ChallengeNewFlyCrown::AnimateFlyCrown(
    Ref<ChallengeNewDayItem> dayItem, int oldState, int newState, bool hasTrophy)
{
    // The range check also protects the colour lookup in `Sparkle`, which indexes by state - 1.
    if (oldState == newState || newState < 1 || newState > kCrownKinds) co_return;
    Sparkle(newState);
    Node& crown = Crown(newState, kBigCrown).Scaled(0).BuildIn(*this);
    const Vec2 start = GetNode().WorldPosition();
    const Vec2 end = dayItem->GetNode().WorldPosition();
    const auto fly = [&crown, start, end](float t) { crown.SetWorldPosition(Parabola(start, end, kFlyHeight, t)); };
    // The crown pops up in 0.7 seconds, rests for 1 and flies for 0.5. It is built at 5 times the
    // calendar size, so the final scale of 1/5 matches the crown in the cell.
    const Tween flight = Sequence(crown)
                             .Append(Tweens::Scale(crown, 1.2f, 0.3f))
                             .Append(Tweens::Scale(crown, 0.8f, 0.2f))
                             .Append(Tweens::Scale(crown, 1, 0.2f))
                             .Wait(1)
                             .Append(Tweens::Value(crown, 0, 1, kFlyTime, fly).With(Ease::OutSine))
                             .Join(Tweens::Scale(crown, 1 / kBigCrown, kFlyTime));
    co_await flight.End();

    // Clears the number or the older crown on landing, so that the new one doesn't appear on top
    // of it.
    dayItem->HideFace();
    BurstStars(GetNode(), end);
    co_await Seconds(0.5f);
    GetNode().DestroyChildren();
    co_await dayItem->AnimateCrown(newState, hasTrophy);
}

} // namespace Palwick
