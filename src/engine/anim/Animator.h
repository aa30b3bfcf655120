#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {

/// A piece of animation as a value: curves over the properties of nodes, and events along the way.
struct Clip {
    /// `X` and `Y` are the anchored position. `Alpha` is that of the node's group, which is added if need be.
    /// `Active` is on from a half upwards.
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, RotationY, Alpha, Active };

    struct Track {
        /// From the animator's node, which is "". A name alone finds a descendant at any depth.
        std::string path;
        Property property;
        Curve curve;
    };

    struct Cue {
        float time = 0;
        std::string name;
        int argument = 0;
    };

    std::string name;
    float duration = 1;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

/// Plays clips on its node's subtree, on game time, while it is running. A clip that does not loop holds its last pose.
/// Disabling it pauses the clip; deactivating its node ends the clip and turns its switches off.
class Animator : public Component {
public:
    /// Whenever the animator is enabled with nothing playing, the clip of this name, if any, starts.
    explicit Animator(std::vector<Clip> clips = {}, std::string defaultClip = {});

    /// From a share of its duration, and posed at once; cues before that are skipped. An unknown name is logged.
    void Play(std::string_view clip, float normalizedTime = 0);
    void Stop();
    bool IsPlaying() const;
    /// "" when there is none.
    const std::string& CurrentClip() const;
    void SetSpeed(float speed);
    /// Overrules the clip that is playing.
    void SetLooping(bool loops) { m_loops = loops; }

    /// A named switch plays one clip when it is turned on and another, if named, when it is turned off.
    void DefineSwitch(std::string name, std::string onClip, std::string offClip = {});
    void SetBool(std::string_view name, bool isOn);
    bool GetBool(std::string_view name) const;

    /// Each cue as it is passed, once a pass, however long the frame.
    Event<const std::string&, int> cued;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Switch {
        std::string name;
        std::string onClip;
        std::string offClip;
        bool isOn = false;
    };

    void OnUpdate() override;
    void Pose();
    /// False when a listener stopped the clip or played another.
    bool RaiseCues();

    std::vector<Clip> m_clips;
    std::string m_defaultClip;
    std::vector<Switch> m_switches;
    const Clip* m_clip = nullptr;
    /// One for each track of the clip.
    std::vector<Ref<Node>> m_targets;
    float m_time = 0;
    float m_speed = 1;
    size_t m_nextCue = 0;
    int m_playCount = 0;
    bool m_isPlaying = false;
    bool m_loops = false;
};

} // namespace Engine
