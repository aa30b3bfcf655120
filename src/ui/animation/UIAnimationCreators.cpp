/*
 * Gives a node at most one live animation of each type and sets it up through chained calls. The
 * creators all come down to GetUIAnimation, which reuses the animation already there or adds one;
 * CreateUIAnimation then writes the basics, and the caller refines the result with calls such as
 * With, After and Then. Nothing moves until Play is called, so the chain has to end with it. The
 * functions that take an id work on whatever KeptAs has named.
 */
#include "engine/ui/Text.h"
#include "ui/animation/UIAnimation.h"

// Finding, making and setting up animations. UIAnimation.cpp plays them.

namespace Palwick {

// With no start given, m_useCurrentFrom is set, and the 0 stored as the start value only fills the
// field. Three arguments mean node, end and duration: PositionX(node, 0, 100) asks for a move to 0
// in 100 seconds, not from 0 to 100.
UIAnimation& UIAnimation::PositionX(AnyNode node, float to, float duration)
{
    return CreateAnimation(Type::PositionX, *node, std::nullopt, to, duration);
}

// PositionX(node, 0, 100, 0.5f) stores 0 and 100 and clears m_useCurrentFrom, so the start is
// fixed here, wherever the node stands when it is played.
UIAnimation& UIAnimation::PositionX(AnyNode node, float from, float to, float duration)
{
    return CreateAnimation(Type::PositionX, *node, from, to, duration);
}

UIAnimation& UIAnimation::PositionY(AnyNode node, float to, float duration)
{
    return CreateAnimation(Type::PositionY, *node, std::nullopt, to, duration);
}

UIAnimation& UIAnimation::PositionY(AnyNode node, float from, float to, float duration)
{
    return CreateAnimation(Type::PositionY, *node, from, to, duration);
}

UIAnimation& UIAnimation::ScaleX(AnyNode node, float to, float duration)
{
    return CreateAnimation(Type::ScaleX, *node, std::nullopt, to, duration);
}

UIAnimation& UIAnimation::ScaleX(AnyNode node, float from, float to, float duration)
{
    return CreateAnimation(Type::ScaleX, *node, from, to, duration);
}

UIAnimation& UIAnimation::ScaleY(AnyNode node, float to, float duration)
{
    return CreateAnimation(Type::ScaleY, *node, std::nullopt, to, duration);
}

UIAnimation& UIAnimation::ScaleY(AnyNode node, float from, float to, float duration)
{
    return CreateAnimation(Type::ScaleY, *node, from, to, duration);
}

UIAnimation& UIAnimation::RotationZ(AnyNode node, float to, float duration)
{
    return CreateAnimation(Type::RotationZ, *node, std::nullopt, to, duration);
}

UIAnimation& UIAnimation::RotationZ(AnyNode node, float from, float to, float duration)
{
    return CreateAnimation(Type::RotationZ, *node, from, to, duration);
}

UIAnimation& UIAnimation::Width(AnyNode node, float to, float duration)
{
    return CreateAnimation(Type::Width, *node, std::nullopt, to, duration);
}

UIAnimation& UIAnimation::Width(AnyNode node, float from, float to, float duration)
{
    return CreateAnimation(Type::Width, *node, from, to, duration);
}

UIAnimation& UIAnimation::Height(AnyNode node, float to, float duration)
{
    return CreateAnimation(Type::Height, *node, std::nullopt, to, duration);
}

UIAnimation& UIAnimation::Height(AnyNode node, float from, float to, float duration)
{
    return CreateAnimation(Type::Height, *node, from, to, duration);
}

UIAnimation& UIAnimation::Alpha(AnyNode group, float to, float duration)
{
    return CreateAnimation(Type::Alpha, *group, std::nullopt, to, duration);
}

UIAnimation& UIAnimation::Alpha(AnyNode group, float from, float to, float duration)
{
    return CreateAnimation(Type::Alpha, *group, from, to, duration);
}

UIAnimation& UIAnimation::Color(AnyNode graphic, Engine::Color to, float duration)
{
    return CreateColorAnimation(*graphic, std::nullopt, to, duration);
}

UIAnimation& UIAnimation::Color(AnyNode graphic, Engine::Color from, Engine::Color to, float duration)
{
    return CreateColorAnimation(*graphic, from, to, duration);
}

// The colour counterpart of CreateAnimation: it fills m_fromColor and m_toColor and leaves the
// float pair alone.
UIAnimation& UIAnimation::CreateColorAnimation(
    Node& node, std::optional<Engine::Color> from, Engine::Color to, float duration)
{
    // `!from` asks whether a start was passed, not what it holds, so a fully clear colour still
    // counts as one.
    UIAnimation& animation = CreateUIAnimation(node, Type::Color, duration, !from);
    animation.m_fromColor = from.value_or(kWhite);
    animation.m_toColor = to;
    return animation;
}

UIAnimation& UIAnimation::CreateAnimation(Type type, Node& node, std::optional<float> from, float to, float duration)
{
    // An explicit start of 0 is a value like any other; only std::nullopt turns on
    // m_useCurrentFrom.
    UIAnimation& animation = CreateUIAnimation(node, type, duration, !from);
    animation.m_fromValue = from.value_or(0);
    animation.m_toValue = to;
    return animation;
}

// Writes the settings that each creator call decides anew. Style, curve, delay, loop and finish
// action are not touched here, so a caller who wants particular ones chains them each time.
UIAnimation& UIAnimation::CreateUIAnimation(Node& node, Type type, float duration, bool useCurrentFrom)
{
    UIAnimation& animation = GetUIAnimation(node, type);
    animation.m_duration = duration;
    animation.m_useCurrentFrom = useCurrentFrom;
    // Animations are for one use unless KeptAs says otherwise. A kept one that a creator picks up
    // again gets this flag back, so KeptAs has to follow the creator each time.
    animation.m_destroyOnFinish = true;
    return animation;
}

// Reusing the live one keeps two animations of a type from pulling the same property of a node
// towards different values. A reference from an earlier creator call may therefore be this same
// object.
UIAnimation& UIAnimation::GetUIAnimation(Node& node, Type type)
{
    UIAnimation* live = GetAnimation(node, type);
    return live ? *live : node.Add<UIAnimation>(type);
}

// Sets both values at once: a later With replaces the curve too, even if it names only a style.
UIAnimation& UIAnimation::With(Style style, Curve curve)
{
    m_style = style;
    m_animationCurve = std::move(curve);
    return *this;
}

UIAnimation& UIAnimation::After(float startDelay)
{
    m_startDelay = startDelay;
    return *this;
}

UIAnimation& UIAnimation::Looping(LoopType loopType)
{
    m_loopType = loopType;
    return *this;
}

UIAnimation& UIAnimation::StartingOnFirstFrame()
{
    m_startOnFirstFrame = true;
    return *this;
}

// Clears m_destroyOnFinish so that the animation outlasts its run and can be found by `id` and
// played again.
UIAnimation& UIAnimation::KeptAs(std::string id, bool playOnStart)
{
    m_id = std::move(id);
    m_playOnStart = playOnStart;
    m_destroyOnFinish = false;
    return *this;
}

// Holds one action; a second call replaces the first.
UIAnimation& UIAnimation::Then(Action finished)
{
    m_onAnimationFinished = std::move(finished);
    return *this;
}

// Returns the first match, or null when the node has none of that type.
UIAnimation* UIAnimation::GetAnimation(AnyNode node, Type type)
{
    // One already marked as destroyed is passed over; otherwise a creator would set up an
    // animation that is on its way out.
    for (UIAnimation* animation : node->FindAll<UIAnimation>())
        if (animation->m_type == type && !animation->m_isDestroyed) return animation;
    return nullptr;
}

// Several animations, of different types, may share an id and then act as a set; an unknown id
// gives an empty list.
std::vector<UIAnimation*> UIAnimation::GetAnimationsById(AnyNode node, std::string_view id)
{
    std::vector<UIAnimation*> animations = node->FindAll<UIAnimation>();
    std::erase_if(animations, [&](const UIAnimation* animation) { return animation->m_id != id; });
    return animations;
}

void UIAnimation::PlayAllById(AnyNode node, std::string_view id)
{
    // The loop runs over a list of its own, so components added or removed by Play do not shift
    // it.
    for (UIAnimation* animation : GetAnimationsById(node, id))
        animation->Play();
}

void UIAnimation::StopAllById(AnyNode node, std::string_view id)
{
    for (UIAnimation* animation : GetAnimationsById(node, id))
        animation->Stop();
}

// Takes no account of type or id, so kept animations go as well.
void UIAnimation::DestroyAllAnimations(AnyNode node)
{
    for (UIAnimation* animation : node->FindAll<UIAnimation>())
        animation->Destroy();
}

// Fades out, changes the words while they are clear, then fades in, with half the time for each: a
// duration of 0.4 gives 0.2 out and 0.2 in.
void UIAnimation::SwapText(Text& text, std::string newText, float duration)
{
    // Alpha is forced to 1, so a swap that begins while the text is half faded still ends fully
    // opaque.
    const Engine::Color opaque = text.GetColor().WithAlpha(1);
    const Engine::Color clear = opaque.WithAlpha(0);
    // Runs after SwapText has returned, hence the copies of the words, colours and duration. The
    // text itself is held by reference.
    const auto fadeIn = [=, &text] {
        text.SetText(newText);
        Color(text, clear, opaque, duration / 2).With(Style::EaseOut).Play();
    };
    Color(text, opaque, clear, duration / 2).With(Style::EaseOut).Then(&text, fadeIn).Play();
}

} // namespace Palwick
