#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A sound: the bytes of a WAV file.
class AudioClip : public Asset {
public:
    /// Null when the bytes are not a sound.
    static std::unique_ptr<AudioClip> FromWav(std::string bytes);

    float Duration() const;
};

/// Plays one clip. Disabling it stops the sound, and the background pauses it. With no audio device, and in a simulated
/// run, it keeps time in silence.
class AudioSource : public Component {
public:
    void SetClip(Ref<AudioClip> clip);
    void SetLooping(bool isLooping);
    /// From 0 to 1.
    void SetVolume(float volume);
    /// It plays by itself whenever it is enabled.
    void SetPlaysOnEnable(bool playsOnEnable);

    /// From the start, or from where it was paused. A source that is not running stays silent.
    void Play(float delay = 0);
    void Pause();
    void Stop();
    /// A sound that is waiting for its delay counts as playing.
    bool IsPlaying() const;
};

} // namespace Engine
