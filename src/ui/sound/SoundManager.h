#pragma once

#include "framework/singletons/SingletonComponent.h"
#include "ui/sound/eAudioClipName.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Palwick {

/// Plays the game's sounds, each on a child node of its own, and keeps the stored switches for effects and music. The
/// game scene owns it.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    enum class SoundType { SoundEffect, Music };

    struct SoundInfo {
        eAudioClipName id = eAudioClipName::None;
        Ref<AudioClip> audioClip;
        SoundType type = SoundType::SoundEffect;
        bool playAndLoopOnStart = false;
        float clipVolume = 1;
    };

    /// With the game's own sounds. The background music does not start here: `BGMCtrl` plays it.
    SoundManager();
    explicit SoundManager(std::vector<SoundInfo> soundInfos) : m_soundInfos(std::move(soundInfos)) {}

    /// Silent while its type is switched off.
    void Play(eAudioClipName id, bool loop = false, float playDelay = 0);
    void Stop(eAudioClipName id);
    void Stop(SoundType type);
    /// Starts the loops of that type that play from the start.
    void PlayAtStart(SoundType type);

    bool IsMusicOn() const { return m_isMusicOn; }
    bool IsSoundEffectsOn() const { return m_isSoundEffectsOn; }
    void SetSoundTypeOnOff(SoundType type, bool isOn);

private:
    struct PlayingSound {
        const SoundInfo* soundInfo;
        Ref<AudioSource> audioSource;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    template <class Predicate>
    static void EndWhere(std::vector<PlayingSound>& sounds, Predicate matches);

    const std::vector<SoundInfo> m_soundInfos;
    std::vector<PlayingSound> m_playingAudioSources;
    std::vector<PlayingSound> m_loopingAudioSources;
    bool m_isMusicOn = true;
    bool m_isSoundEffectsOn = true;
};

} // namespace Palwick
