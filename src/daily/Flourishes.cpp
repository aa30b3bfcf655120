/*
 * Builds short tweened effects. The two routines end only with their tween, so a caller that
 * awaits them can play one after the other, while the star burst returns at once and removes
 * itself later.
 */
#include "daily/Flourishes.h"

#include "engine/anim/Particles.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Mask.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/effects/FlowingLight.h"

namespace Palwick {

Routine StampDown(Ref<Node> stamp, float scale, float offset, float delay)
{
    constexpr float kSeconds = 0.4f;
    // Read before the shift below, since the stamp has to slide back to it.
    const float restingX = stamp->AnchoredPosition().x;
    Group& group = stamp->Get<Group>();
    group.SetAlpha(0);
    stamp->SetScale(scale);
    stamp->SetAnchoredX(restingX + offset);
    stamp->SetActive(true);
    const Tween fall = Sequence(*stamp)
                           .Wait(delay)
                           .Append(Tweens::Fade(group, 1, kSeconds))
                           .Join(Tweens::Scale(stamp, 1, kSeconds).With(Ease::InBack))
                           .Join(Tweens::MoveAnchoredX(stamp, restingX, kSeconds).With(Ease::InBack));
    co_await fall.End();
}

Routine Jolt(Ref<Node> node, int vibrato)
{
    const Tween shake = Tweens::Shake(node, 0.4f, 3, vibrato);
    co_await shake.End();
}

void BurstStars(Node& parent, Vec2 position)
{
    Node& burst = StarBurst().BuildIn(parent);
    burst.SetWorldPosition(position);
    burst.Get<Particles>().Play();
    Tweens::Delay(burst, 0.45f, [&burst] { burst.Destroy(); }).InRealTime();
}

View Gleaming(Ref<Texture> texture, Vec2 size)
{
    // For a width of 80 the streak is 20 wide and starts centred at -80, beyond the picture's left
    // edge at -40. The mask trims what sticks out.
    const View streak =
        Shape(kWhite.WithAlpha(0.7f)).Size(size.x / 4, size.y * 2).At(Anchor::Center, {-size.x, 0}).Rotated(-20);
    return Picture(texture).Size(size.x, size.y).With<Mask>().Holding(streak).Do([size](Node& node) {
        FlowingLight& sweep = node.Add<FlowingLight>();
        // Child 0 is the streak, the only view held above.
        sweep.light = node.Child(0).Get<Image>();
        sweep.beginX = -size.x;
        sweep.endX = size.x;
        sweep.time = 0.6f;
    });
}

} // namespace Palwick
