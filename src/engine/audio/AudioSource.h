#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/ZipArchive.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {

/// A sound: the bytes of a WAV file, or an entry of an archive from which a long one is read as it plays.
class AudioClip : public Asset {
public:
    /// Where a streamed clip's bytes come from, from the start each time.
    using Opener = std::function<std::unique_ptr<ZipArchive::Reader>()>;

    /// Null when the bytes are not a sound.
    static std::unique_ptr<AudioClip> FromWav(std::string bytes);
    /// Null when the entry does not start as a WAV file. Only one streamed clip sounds at a time: a second one
    /// silences the first.
    static std::unique_ptr<AudioClip> Streamed(Opener open);

    float Duration() const;
    bool IsStreamed() const { return m_open != nullptr; }

private:
    friend class Voice;

    std::string m_wav;
    Opener m_open;
    float m_duration = 0;
    std::shared_ptr<DeviceSound> m_sound;
};

/// Plays one clip. Disabling it stops the sound, and the background pauses it. With no audio device, and in a simulated
/// run, it keeps time in silence.
class AudioSource : public Component {
public:
    void SetClip(Ref<AudioClip> clip);
    /// Counts from the next start.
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

private:
    enum class State { Stopped, Waiting, Sounding, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool isPaused) override;
    void OnUpdate() override;
    void Sound();

    Ref<AudioClip> m_clip;
    std::unique_ptr<Voice> m_voice;
    State m_state = State::Stopped;
    float m_delay = 0;
    float m_position = 0;
    float m_volume = 1;
    bool m_isLooping = false;
    bool m_playsOnEnable = false;
};

} // namespace Engine
