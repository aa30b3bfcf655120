#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace Engine {
class Graphic;
class Group;
class Image;
class ScrollView;
class Slider;
} // namespace Engine

/// Each of these animates from the present value to `to` over `seconds`. The first parameter is the tween's target.
namespace Engine::Tweens {

/// In world units.
Tween Move(AnyNode node, Vec2 to, float seconds);
Tween MoveLocal(AnyNode node, Vec2 to, float seconds);
Tween MoveLocalX(AnyNode node, float to, float seconds);
Tween MoveLocalY(AnyNode node, float to, float seconds);
Tween MoveAnchored(AnyNode node, Vec2 to, float seconds);
Tween MoveAnchoredX(AnyNode node, float to, float seconds);
Tween MoveAnchoredY(AnyNode node, float to, float seconds);
Tween Scale(AnyNode node, float to, float seconds);
Tween Scale(AnyNode node, Vec2 to, float seconds);
Tween ScaleX(AnyNode node, float to, float seconds);
Tween ScaleY(AnyNode node, float to, float seconds);
/// The angle is taken as it stands, so 720 is two turns.
Tween Rotate(AnyNode node, float to, float seconds);
Tween RotateY(AnyNode node, float to, float seconds);
Tween Resize(AnyNode node, Vec2 toSizeDelta, float seconds);

Tween Fade(Graphic& graphic, float to, float seconds);
Tween Fade(Group& group, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float to, float seconds);
Tween Slide(Slider& slider, float to, float seconds);
/// To a normalised position.
Tween Scroll(ScrollView& view, Vec2 to, float seconds);

/// Swings about the present value and comes to rest on it. `vibrato` is swings a second, and `elasticity`, from 0 to 1,
/// is how far they go past it the other way.
Tween PunchScale(AnyNode node, float amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(AnyNode node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
/// Jitters the anchored position, dying away.
Tween Shake(AnyNode node, float seconds, float strength, int vibrato = 10);
/// Hops to a local position.
Tween Jump(AnyNode node, Vec2 to, float height, int jumps, float seconds);

Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> apply);
/// Whole numbers, rounded to the nearest.
Tween Count(const Object& target, int from, int to, float seconds, std::function<void(int)> apply);

/// A call after a while, and one again and again; kill the tween to cancel it. Unlike routines, these outlast the
/// deactivation of a node.
Tween Delay(const Object& target, float seconds, std::function<void()> action);
Tween Repeat(const Object& target, float firstDelay, float period, std::function<void()> action);

/// Every tween of that very target: a node's are not its components', and one in a sequence is the sequence's.
void Kill(const Object& target);
void Complete(const Object& target);
bool IsTweening(const Object& target);
/// How many are running in all.
int ActiveCount();

} // namespace Engine::Tweens
