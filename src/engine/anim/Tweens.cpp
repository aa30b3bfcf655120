/*
 * Builds ready-made tweens from a getter, a setter and a path between values. `To` supplies a
 * straight path, while the punches, `Shake` and `Jump` bring their own; both kinds go through
 * `Drive`, which puts off reading the start value until the tween begins. `Start` wraps the result
 * in a `ValueTween` and gives it to the `TweenRunner`, which owns it, so the handle returned is
 * weak. `Value` is told its start instead, and `Delay` and `Repeat` are sequences of a wait and a
 * call.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/TweenRunner.h"
#include "engine/core/Time.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace Engine::Tweens {

namespace {

Tween Start(const Object& target, float seconds, std::function<ValueTween::Apply()> begin)
{
    return Tween(TweenRunner::S().Start(std::make_shared<ValueTween>(target.Life(), seconds, std::move(begin))));
}

/// Sets a property to `path(its start value, progress)`.
template <class Target, class Getter, class Setter, class Path>
Tween Drive(Target& target, Getter get, Setter set, float seconds, Path path)
{
    // The outer function runs once, when the delay is over, and stores the start value in the
    // inner one, which runs for each moment shown. Both hold the target by reference, which relies
    // on the tween ending with its target.
    return Start(target, seconds, [=, &target] {
        return [=, &target, from = std::invoke(get, target)](float t) { std::invoke(set, target, path(from, t)); };
    });
}

template <class Target, class Getter, class Setter, class T>
Tween To(Target& target, Getter get, Setter set, T to, float seconds)
{
    return Drive(target, get, set, seconds, [to](const T& from, float t) { return Lerp(from, to, t); });
}

/// One coordinate; the other is left to whoever else moves it.
template <class Getter, class Setter>
Tween CoordinateTo(Node& target, Getter get, Setter set, float Vec2::*coordinate, float to, float seconds)
{
    const auto getOne = [=](Node& node) { return std::invoke(get, node).*coordinate; };
    // Reads both coordinates afresh at each step and replaces one, so a tween of x and a tween of
    // y can run on the same node without undoing each other.
    const auto setOne = [=](Node& node, float value) {
        Vec2 both = std::invoke(get, node);
        both.*coordinate = value;
        std::invoke(set, node, both);
    };
    return To(target, getOne, setOne, to, seconds);
}

void SetScale(Node& node, Vec2 scale)
{
    node.SetScale(scale);
}

// The product is cut to a whole number: 10 a second for 0.35 s gives 3. The least is 2, so that
// the punches, which take one away, still have an arch to show.
int SwingCount(float seconds, int vibrato)
{
    return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
}

/// Ever smaller arches to either side, the first of height 1.
float Punch(float t, int arches, float elasticity)
{
    if (t >= 1) return 0;
    // With 3 arches and `t` at 0.5, the place is 1.5: the middle of the second arch, whose height
    // is 2/3. The sine is -1 there, so the swing is -2/3, and an elasticity of 0.5 halves it to
    // -1/3.
    const float place = t * static_cast<float>(arches);
    const float height = 1 - std::floor(place) / static_cast<float>(arches);
    const float swing = std::sin(place * kPi) * height;
    return swing < 0 ? swing * Clamp01(elasticity) : swing;
}

/// Steps of the golden angle look random, and never go the same way twice running.
Vec2 Jitter(float t, int steps)
{
    // Corner 0 and corner `steps` both have no reach, so the path leaves from the resting place
    // and returns to it. With 5 steps, the corners between reach 0.8, 0.6, 0.4 and 0.2.
    const auto corner = [steps](float index) {
        constexpr float kGoldenAngle = 2.39996f;
        const float reach = index > 0 ? std::max(1 - index / static_cast<float>(steps), 0.0f) : 0;
        return Vec2(std::cos(index * kGoldenAngle), std::sin(index * kGoldenAngle)) * reach;
    };
    const float place = t * static_cast<float>(steps);
    const float index = std::floor(place);
    return Lerp(corner(index), corner(index + 1), place - index);
}

} // namespace

Tween Move(AnyNode node, Vec2 to, float seconds)
{
    return To(*node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween MoveLocal(AnyNode node, Vec2 to, float seconds)
{
    return To(*node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(AnyNode node, float to, float seconds)
{
    return CoordinateTo(*node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::x, to, seconds);
}

Tween MoveLocalY(AnyNode node, float to, float seconds)
{
    return CoordinateTo(*node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::y, to, seconds);
}

Tween MoveAnchored(AnyNode node, Vec2 to, float seconds)
{
    return To(*node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween MoveAnchoredX(AnyNode node, float to, float seconds)
{
    return CoordinateTo(*node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x, to, seconds);
}

Tween MoveAnchoredY(AnyNode node, float to, float seconds)
{
    return CoordinateTo(*node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y, to, seconds);
}

Tween Scale(AnyNode node, float to, float seconds)
{
    return Scale(node, {to, to}, seconds);
}

Tween Scale(AnyNode node, Vec2 to, float seconds)
{
    return To(*node, &Node::Scale, SetScale, to, seconds);
}

Tween ScaleX(AnyNode node, float to, float seconds)
{
    return CoordinateTo(*node, &Node::Scale, SetScale, &Vec2::x, to, seconds);
}

Tween ScaleY(AnyNode node, float to, float seconds)
{
    return CoordinateTo(*node, &Node::Scale, SetScale, &Vec2::y, to, seconds);
}

Tween Rotate(AnyNode node, float to, float seconds)
{
    // Going from 350 to 10 turns back through 340 degrees, not onward through 20.
    return To(*node, &Node::Rotation, &Node::SetRotation, to, seconds);
}

Tween RotateY(AnyNode node, float to, float seconds)
{
    return To(*node, &Node::RotationY, &Node::SetRotationY, to, seconds);
}

Tween Resize(AnyNode node, Vec2 toSizeDelta, float seconds)
{
    return To(*node, &Node::SizeDelta, &Node::SetSizeDelta, toSizeDelta, seconds);
}

Tween Fade(Graphic& graphic, float to, float seconds)
{
    return To(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Fade(Group& group, float to, float seconds)
{
    return To(group, &Group::Alpha, &Group::SetAlpha, to, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds)
{
    return To(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fill(Image& image, float to, float seconds)
{
    return To(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween Slide(Slider& slider, float to, float seconds)
{
    return To(slider, &Slider::Value, &Slider::SetValue, to, seconds);
}

Tween Scroll(ScrollView& view, Vec2 to, float seconds)
{
    return To(view, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, to, seconds);
}

Tween PunchScale(AnyNode node, float amount, float seconds, int vibrato, float elasticity)
{
    // One second at a vibrato of 10 gives 10 swings, and so 9 arches.
    const int arches = SwingCount(seconds, vibrato) - 1;
    const auto path = [=](Vec2 rest, float t) { return rest + Vec2(amount, amount) * Punch(t, arches, elasticity); };
    // The path already holds the whole shape of the movement; an eased `t` would crowd the swings
    // together at one end.
    return Drive(*node, &Node::Scale, SetScale, seconds, path).With(Ease::Linear);
}

Tween PunchRotation(AnyNode node, float degrees, float seconds, int vibrato, float elasticity)
{
    const int arches = SwingCount(seconds, vibrato) - 1;
    const auto path = [=](float rest, float t) { return rest + degrees * Punch(t, arches, elasticity); };
    return Drive(*node, &Node::Rotation, &Node::SetRotation, seconds, path).With(Ease::Linear);
}

Tween Shake(AnyNode node, float seconds, float strength, int vibrato)
{
    const int steps = SwingCount(seconds, vibrato);
    const auto path = [=](Vec2 rest, float t) { return rest + Jitter(t, steps) * strength; };
    return Drive(*node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, seconds, path).With(Ease::Linear);
}

Tween Jump(AnyNode node, Vec2 to, float height, int jumps, float seconds)
{
    const auto path = [=](Vec2 from, float t) {
        // The fraction restarts at 0 for each jump, and `4 * hop * (1 - hop)` is a parabola that
        // peaks at 1 halfway. With two jumps, `t` at 0.25 is the top of the first, a quarter of
        // the way along. At `t` = 1 the fraction is 0 again, so the node lands on `to`. Fewer than
        // one jump counts as one, or there would be no arch.
        const float hop = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.0f);
        return Lerp(from, to, t) + Vec2(0, 4 * height * hop * (1 - hop));
    };
    return Drive(*node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, path).With(Ease::Linear);
}

Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> apply)
{
    ValueTween::Apply step = [=, apply = std::move(apply)](float t) { apply(Lerp(from, to, t)); };
    // There is no start value to read, so beginning the tween just hands over the finished
    // function.
    return Start(target, seconds, [step = std::move(step)] { return step; });
}

Tween Count(const Object& target, int from, int to, float seconds, std::function<void(int)> apply)
{
    // The tween runs from 0 to 1 and the numbers are blended as doubles, because a float cannot
    // hold every whole number above 16,777,216.
    return Value(target, 0, 1, seconds,
        [=, apply = std::move(apply)](float t) { apply(static_cast<int>(std::lround(Lerp<double>(from, to, t)))); });
}

Tween Delay(const Object& target, float seconds, std::function<void()> action)
{
    return Sequence(target).Wait(seconds).Call(&target, std::move(action));
}

Tween Repeat(const Object& target, float firstDelay, float period, std::function<void()> action)
{
    // The call stands before the wait, so the first one comes as soon as `firstDelay` is over. The
    // period has a lower bound because `Seek` moves to a further pass only when a pass has some
    // length.
    const Sequence once = Sequence(target).Call(&target, std::move(action)).Wait(std::max(period, Time::kFrame));
    return once.After(firstDelay).Looping(kForever);
}

void Kill(const Object& target)
{
    for (const auto& tween : TweenRunner::S().RunningOn(target))
        tween->Kill();
}

void Complete(const Object& target)
{
    // The list is a copy that shares ownership, so a callback may start or kill tweens during the
    // loop. One started that way is not completed here, and one killed that way ignores the call.
    for (const auto& tween : TweenRunner::S().RunningOn(target))
        tween->Complete();
}

bool IsTweening(const Object& target)
{
    return !TweenRunner::S().RunningOn(target).empty();
}

int ActiveCount()
{
    // A sequence counts as one, however many tweens it holds.
    return static_cast<int>(TweenRunner::S().Running().size());
}

} // namespace Engine::Tweens
