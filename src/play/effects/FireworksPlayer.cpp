/*
 * Fires a fixed set of confetti effects over and over, moving each to the next position for its
 * burst and back into a container afterwards. `FireInTurn` takes effects from the front of the
 * idle queue, and `Fire` returns them to its end when their time is up. The loop has no end of its
 * own, so it runs until `Reset` stops it.
 */
#include "play/effects/FireworksPlayer.h"

#include "engine/anim/Particles.h"
#include "engine/anim/Tweens.h"
#include "framework/util/Utils.h"
#include "play/effects/EffectParticle.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

// Six effects started 0.3 seconds apart span 1.8 seconds, which is `kPlayTime`, so the first is
// free again about when it is needed for the seventh burst.
constexpr int kEffectCount = 6;
constexpr float kPlayTime = 1.8f;
constexpr float kPlayIntervalTime = 0.3f;
/// As anchors, and from side to side so that no two in a row are neighbours.
constexpr Vec2 kPositions[] = {{0.2f, 0.88f}, {0.8f, 0.9f}, {0.48f, 0.95f}, {0.1f, 0.76f}, {0.9f, 0.78f}};

/// Every piece is gone by the time that its effect is moved elsewhere.
View Burst()
{
    const ParticleStyle style{.burst = 26,
        .life = {1.1f, kPlayTime},
        .direction = {-20, 200},
        .speed = {160, 520},
        .size = {12, 18},
        .aspect = 0.6f,
        .spin = {-260, 260},
        .flutters = true,
        .gravity = {0, -380},
        .drag = 2.4f,
        .colors = {Colors::Accent, Colors::Gold, Colors::Green, Colors::Sky}};
    return Make<EffectParticle>().With<Particles>(style);
}

} // namespace

View FireworksPlayer::Layout()
{
    const auto effect = [this](int) { return Burst().Bind(m_effects); };
    const auto position = [this](int index) { return Box().As("Position", m_positions).At(kPositions[index]); };
    return Box(Box(Times(kEffectCount, effect)).As("EffectContainer", m_effectContainer),
        Times(std::size(kPositions), position));
}

void FireworksPlayer::Play()
{
    if (Utils::IsLowMemoryDevice()) return;
    // Ends an earlier run first, so that two loops never share the queue, and empties the queue
    // before it is filled anew.
    Reset();
    m_idleEffects.assign(m_effects.begin(), m_effects.end());
    m_firing = StartRoutine(FireInTurn());
}

void FireworksPlayer::Reset()
{
    // The loop and the pending delays go first. A delay left alive would later put its effect into
    // the queue that is cleared below, and a new `Play` would then hold it twice.
    m_firing.Stop();
    Tweens::Kill(*this);
    for (const Ref<Node>& effect : m_effects)
        PutAway(*effect);
    m_idleEffects.clear();
}

Routine FireworksPlayer::FireInTurn()
{
    for (size_t turn = 0;; ++turn) {
        // Waits frame by frame while all effects are in the air. The first burst comes without the
        // interval. Turn 5 is back at the first of the five positions.
        while (m_idleEffects.empty())
            co_await EndOfFrame();
        const Ref<Node> effect = m_idleEffects.front();
        m_idleEffects.pop_front();
        if (turn > 0) co_await Seconds(kPlayIntervalTime);
        Fire(*effect, *m_positions[turn % m_positions.size()]);
    }
}

void FireworksPlayer::Fire(Node& effect, Node& position)
{
    effect.SetParent(&position);
    for (Particles* particles : effect.FindAllInTree<Particles>())
        particles->Play();
    // The delay is tied to this widget, which is how `Reset` can kill it. It holds the effect by
    // reference, so the node has to outlive the delay.
    Tweens::Delay(*this, kPlayTime, [this, &effect] {
        PutAway(effect);
        m_idleEffects.emplace_back(effect);
    });
}

void FireworksPlayer::PutAway(Node& effect)
{
    for (Particles* particles : effect.FindAllInTree<Particles>()) {
        particles->Stop();
        particles->Clear();
    }
    effect.SetParent(m_effectContainer.Get());
}

} // namespace Palwick
