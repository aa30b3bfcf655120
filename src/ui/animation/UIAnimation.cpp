/*
 * Moves one property of a node from a start to an end value over time. Play fixes the start value
 * and calls Begin, at once or after a delay. OnUpdate then applies the eased value each frame
 * until Finish ends the run, or sends it through Play again when it loops.
 */
#include "ui/animation/UIAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "framework/diagnostics/Log.h"

namespace Palwick {

namespace {

using Type = UIAnimation::Type;

float Read(const Node& node, Type type)
{
    switch (type) {
    case Type::PositionX: return node.AnchoredPosition().x;
    case Type::PositionY: return node.AnchoredPosition().y;
    case Type::ScaleX: return node.Scale().x;
    case Type::ScaleY: return node.Scale().y;
    case Type::RotationZ: return node.Rotation();
    case Type::Width: return node.SizeDelta().x;
    case Type::Height: return node.SizeDelta().y;
    case Type::Alpha: return node.Get<Group>().Alpha();
    case Type::Color: break;
    }
    // A colour is not a single number, so Play and Apply handle it through Graphic instead.
    return 0;
}

void Write(Node& node, Type type, float value)
{
    switch (type) {
    case Type::PositionX: return node.SetAnchoredX(value);
    case Type::PositionY: return node.SetAnchoredY(value);
    // The other axis is written back unchanged, so ScaleX and ScaleY can run on one node together.
    // Width and Height work the same way.
    case Type::ScaleX: return node.SetScale({value, node.Scale().y});
    case Type::ScaleY: return node.SetScale({node.Scale().x, value});
    case Type::RotationZ: return node.SetRotation(value);
    case Type::Width: return node.SetSizeDelta({value, node.SizeDelta().y});
    case Type::Height: return node.SetSizeDelta({node.SizeDelta().x, value});
    case Type::Alpha: return node.Get<Group>().SetAlpha(value);
    case Type::Color: break;
    }
}

} // namespace

void UIAnimation::Play()
{
    if (!HasTarget()) return;
    // The start is read here, before any delay, so a change made during the delay does not move
    // it.
    if (m_useCurrentFrom && m_type == Type::Color) m_fromColor = GetNode().Get<Graphic>().GetColor();
    if (m_useCurrentFrom) m_fromValue = Read(GetNode(), m_type);
    if (m_startOnFirstFrame) Apply(0);

    // Drops a delay still pending from an earlier Play, which would otherwise restart the run
    // midway.
    StopRoutines();
    if (m_startDelay > 0)
        StartRoutine(BeginAfterDelay());
    else
        Begin();
}

void UIAnimation::Stop()
{
    StopRoutines();
    m_isPlaying = false;
}

void UIAnimation::OnStart()
{
    if (m_playOnStart) Play();
}

void UIAnimation::OnUpdate()
{
    if (!m_isPlaying) return;
    m_elapsedTime += Time::Delta();
    Apply(m_elapsedTime);
    // Checked after Apply, so the end value is in place before the run finishes or loops.
    if (m_elapsedTime >= m_duration) Finish();
}

Routine UIAnimation::BeginAfterDelay()
{
    co_await Seconds(m_startDelay);
    Begin();
}

void UIAnimation::Begin()
{
    m_isPlaying = true;
    m_elapsedTime = 0;
}

void UIAnimation::Finish()
{
    m_isPlaying = false;
    if (m_loopType == LoopType::None) {
        if (m_destroyOnFinish) Destroy();
        m_onAnimationFinished();
        return;
    }
    if (m_loopType == LoopType::Reverse) {
        // The two ends are now known and only trade places. Reading the start again could shift
        // them, for instance after a custom curve that does not end at 1.
        m_useCurrentFrom = false;
        std::swap(m_fromValue, m_toValue);
        std::swap(m_fromColor, m_toColor);
    }
    // Goes through Play, so a start delay is waited out before every round.
    Play();
}

void UIAnimation::Destroy()
{
    Stop();
    m_isDestroyed = true;
    Remove();
}

bool UIAnimation::HasTarget() const
{
    const Node& node = GetNode();
    const bool lacksGraphic = m_type == Type::Color && !node.Find<Graphic>();
    const bool lacksGroup = m_type == Type::Alpha && !node.Find<Group>();
    if (lacksGraphic) Log::e("[UIAnimation] Cannot play Color on {}: it has no Graphic", node.Path());
    if (lacksGroup) Log::e("[UIAnimation] Cannot play Alpha on {}: it has no Group", node.Path());
    return !lacksGraphic && !lacksGroup;
}

float UIAnimation::Progress(float time) const
{
    // Time is capped so that a late frame still lands on the end: 0.32 s of 0.3 s gives 1. A
    // duration of 0 goes straight to the end and avoids the division.
    const float t = m_duration > 0 ? std::min(time, m_duration) / m_duration : 1;
    switch (m_style) {
    // Halfway through, at 0.5, this gives 0.125, and the ease-out below gives 0.875.
    case Style::EaseIn: return Eased(Ease::InCubic, t);
    case Style::EaseOut: return Eased(Ease::OutCubic, t);
    case Style::Custom: return m_animationCurve.Evaluate(t);
    case Style::Linear: break;
    }
    return t;
}

void UIAnimation::Apply(float time)
{
    // A custom curve may leave the range from 0 to 1. Colours are held within it, while the other
    // properties receive the curve's value as it is and can overshoot.
    if (m_type == Type::Color)
        GetNode().Get<Graphic>().SetColor(Lerp(m_fromColor, m_toColor, Clamp01(Progress(time))));
    else
        Write(GetNode(), m_type, Lerp(m_fromValue, m_toValue, Progress(time)));
}

} // namespace Palwick
