/*
 * Supplies the pictures, particles and tweens for rewards. The views nest: CurrencyIcon finds its
 * motif through CurrencyMotif, and Prize lays Rays behind its content. The two tween helpers act
 * on nodes that exist already and return the tween, so a caller can chain or stop it.
 */
#include "ui/kit/Rewards.h"

#include "engine/anim/Particles.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/ui/Group.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

/// Degrees a second.
constexpr float kRaysSpeed = 15;
constexpr float kRaysReach = 2;

/// Turns its node only while that can be seen, since a screen stays active when it is hidden.
class TurningRays : public Component {
    void OnUpdate() override
    {
        Node& node = GetNode();
        // At 15 degrees a second a full turn takes 24 seconds; fmod keeps the angle from growing
        // without end.
        if (AlphaInTree(node) > 0) node.SetRotation(std::fmod(node.Rotation() - kRaysSpeed * Time::Delta(), 360.0f));
    }
};

} // namespace

std::string_view CurrencyMotif(ConstData::eCurrencyId currency)
{
    if (currency == ConstData::eCurrencyId::Hint) return "bulb";
    // Every currency other than Hint and Brush is shown as a coin, including one added later.
    return currency == ConstData::eCurrencyId::Brush ? "brush" : "coin";
}

View CurrencyIcon(ConstData::eCurrencyId currency, float size)
{
    return Motif(CurrencyMotif(currency), size);
}

std::string Gain(int amount)
{
    return fmt::format("+{}", amount);
}

View RewardRow(std::string_view motif, const View& amount, float size)
{
    return Row(Space::Small, Motif(motif, size).Named("Icon"), amount);
}

View Rays(float size, Color color)
{
    return Motif("rays", size).Named("Rays").Tint(color).At(Anchor::Center).With<TurningRays>();
}

View Prize(const View& prize, float size)
{
    // The rays are twice the prize's size, 360 for 180, but the box keeps 180, so they spill over
    // without pushing neighbours away. They come first in order to be drawn behind.
    return Box(Rays(size * kRaysReach), prize).Size(size);
}

View Confetti()
{
    const ParticleStyle paper{.rate = 22,
        .playsOnEnable = true,
        .life = {3.5f, 5},
        .direction = {245, 295},
        .speed = {90, 240},
        .size = {12, 18},
        .aspect = 0.6f,
        .spin = {-160, 160},
        .flutters = true,
        .gravity = {0, -30},
        .colors = {Colors::Accent, Colors::Gold, Colors::Green, Colors::Sky}};
    // The negative top inset places the emitting strip above the parent's edge, so paper is
    // already falling when it comes into view.
    return View().Named("Confetti").With<Particles>(paper).Height(Space::Small).DockTop({0, -Space::Large, 0, 0});
}

View StarBurst()
{
    const ParticleStyle stars{.burst = 14,
        .life = {0.45f, 0.8f},
        .speed = {160, 420},
        .size = {16, 32},
        .spin = {-240, 240},
        .gravity = {0, -260},
        .drag = 2.5f,
        .endScale = 0.4f};
    return View().Named("StarBurst").With<Particles>(stars, Art("star")).At(Anchor::Center);
}

Tween CountUp(Text& text, int from, int to, float seconds, std::string format)
{
    // The format is known only at run time, hence fmt::runtime; a malformed one throws when the
    // first number is written. The text is held by reference and must outlive the tween.
    return Tweens::Count(text, from, to, seconds,
        [&text, format = std::move(format)](int value) { text.SetText(fmt::format(fmt::runtime(format), value)); });
}

Tween PopIn(AnyNode node, float seconds, float delay)
{
    // Scaled to zero before it is activated, so that it never flashes at full size, not even
    // during the delay.
    node->SetScale(0);
    node->SetActive(true);
    return Tweens::Scale(node, 1, seconds).With(Ease::OutBack).After(delay);
}

} // namespace Palwick
