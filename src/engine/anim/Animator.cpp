/*
 * Samples the tracks of a clip onto a subtree of nodes and raises its cues. Play resolves each
 * track to a node and poses at once; OnUpdate then advances the time, wraps or ends the clip,
 * poses and raises the cues it has passed. Node hooks and cue listeners may call Play or Stop in
 * the middle of this, so both of those raise m_playCount, and the loops that call out compare it
 * before they go on with m_clip.
 */
#include "engine/anim/Animator.h"

#include "engine/core/LogStream.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// Tries the path under this node first, then under each child in turn, depth first, so the
// earliest match wins. Null when nothing matches, and Pose then passes over that track.
Node* FindTarget(Node& node, std::string_view path)
{
    if (path.empty()) return &node;
    Node* match = node.FindChild(path);
    for (int i = 0; !match && i < node.ChildCount(); ++i)
        match = FindTarget(node.Child(i), path);
    return match;
}

void SetProperty(Node& node, Clip::Property property, float value)
{
    switch (property) {
    case Clip::Property::X: return node.SetAnchoredX(value);
    case Clip::Property::Y: return node.SetAnchoredY(value);
    case Clip::Property::Scale: return node.SetScale(value);
    case Clip::Property::ScaleX: return node.SetScale({value, node.Scale().y});
    case Clip::Property::ScaleY: return node.SetScale({node.Scale().x, value});
    case Clip::Property::Rotation: return node.SetRotation(value);
    case Clip::Property::RotationY: return node.SetRotationY(value);
    case Clip::Property::Alpha: return node.GetOrAdd<Group>().SetAlpha(value);
    case Clip::Property::Active: return node.SetActive(value >= 0.5f);
    }
}

} // namespace

Animator::Animator(std::vector<Clip> clips, std::string defaultClip)
    : m_clips(std::move(clips)), m_defaultClip(std::move(defaultClip))
{
    for (Clip& clip : m_clips) {
        // OnUpdate takes the duration off the time until the time is below it, which would not end
        // with a duration of 0.
        clip.duration = std::max(clip.duration, Time::kFrame);
        // Play's binary search and RaiseCues both need the cues in order of time. The sort is
        // stable, so cues at the same time keep the order they were given in.
        std::ranges::stable_sort(clip.cues, {}, &Clip::Cue::time);
    }
}

void Animator::Play(std::string_view name, float normalizedTime)
{
    const auto clip = std::ranges::find(m_clips, name, &Clip::name);
    if (clip == m_clips.end()) {
        LogStream::S().Write(LogKind::Warning, fmt::format("{} has no clip named {}", GetNode().Path(), name));
        return;
    }

    ++m_playCount;
    m_clip = &*clip;
    m_isPlaying = true;
    m_loops = clip->loops;
    m_time = Clamp01(normalizedTime) * clip->duration;
    // The first cue at or after the start. With cues at 0, 0.5 and 1 and a start at 0.5 this is
    // index 1, so the cue at 0.5 itself is still raised, by the next update.
    m_nextCue = std::ranges::lower_bound(clip->cues, m_time, {}, &Clip::Cue::time) - clip->cues.begin();
    m_targets.clear();
    for (const Clip::Track& track : clip->tracks)
        m_targets.emplace_back(FindTarget(GetNode(), track.path));
    Pose();
}

void Animator::Stop()
{
    ++m_playCount;
    m_clip = nullptr;
    m_isPlaying = false;
}

bool Animator::IsPlaying() const
{
    return m_isPlaying;
}

const std::string& Animator::CurrentClip() const
{
    static const std::string kNone;
    return m_clip ? m_clip->name : kNone;
}

void Animator::SetSpeed(float speed)
{
    m_speed = std::max(speed, 0.0f);
}

void Animator::DefineSwitch(std::string name, std::string onClip, std::string offClip)
{
    m_switches.push_back({std::move(name), std::move(onClip), std::move(offClip)});
}

void Animator::SetBool(std::string_view name, bool isOn)
{
    const auto found = std::ranges::find(m_switches, name, &Switch::name);
    // A switch that is already in this state is left alone, so setting it again does not restart
    // its clip.
    if (found == m_switches.end() || std::exchange(found->isOn, isOn) == isOn) return;
    const std::string& clip = isOn ? found->onClip : found->offClip;
    // With no clip for turning off, a looping on-clip is stopped, while one that does not loop may
    // run to its end.
    if (!clip.empty())
        Play(clip);
    else if (m_loops && CurrentClip() == found->onClip)
        Stop();
}

bool Animator::GetBool(std::string_view name) const
{
    const auto found = std::ranges::find(m_switches, name, &Switch::name);
    return found != m_switches.end() && found->isOn;
}

void Animator::OnEnable()
{
    if (!m_isPlaying && !m_defaultClip.empty()) Play(m_defaultClip);
}

void Animator::OnDisable()
{
    // The component alone was disabled, so the clip and its time are kept. OnEnable then finds
    // m_isPlaying still set and does not start the default clip over it.
    if (GetNode().IsActiveInTree()) return;
    Stop();
    for (Switch& each : m_switches)
        each.isOn = false;
}

void Animator::OnUpdate()
{
    if (!m_isPlaying || m_speed == 0) return;
    m_time += Time::Delta() * m_speed;
    while (m_loops && m_time >= m_clip->duration) {
        // The cues left in this pass are raised before the time wraps. With a clip of 1 second, a
        // time of 2.5 goes round twice and leaves 0.5 for the pose below.
        if (!RaiseCues()) return;
        m_time -= m_clip->duration;
        m_nextCue = 0;
    }
    if (m_time >= m_clip->duration) {
        // The final pose is taken exactly at the end. The flag drops before the cues are raised,
        // so a listener to the last one already sees IsPlaying as false.
        m_time = m_clip->duration;
        m_isPlaying = false;
    }

    const int playCount = m_playCount;
    Pose();
    if (playCount == m_playCount) RaiseCues();
}

void Animator::Pose()
{
    // Showing or hiding a node runs hooks, which may play something else.
    const int playCount = m_playCount;
    for (size_t i = 0; playCount == m_playCount && i < m_targets.size(); ++i) {
        const Clip::Track& track = m_clip->tracks[i];
        if (m_targets[i]) SetProperty(*m_targets[i], track.property, track.curve.Evaluate(m_time));
    }
}

bool Animator::RaiseCues()
{
    const int playCount = m_playCount;
    while (m_nextCue < m_clip->cues.size() && m_clip->cues[m_nextCue].time <= m_time) {
        // The index moves on before the listeners run, so that a Play among them can set it afresh
        // without its being stepped afterwards.
        const Clip::Cue& cue = m_clip->cues[m_nextCue++];
        Guarded([&] { cued(cue.name, cue.argument); });
        if (playCount != m_playCount) return false;
    }
    return true;
}

} // namespace Engine
