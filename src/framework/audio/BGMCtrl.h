#pragma once

#include "framework/singletons/SingletonComponent.h"

namespace Engine {
class AudioSource;
}

namespace Zeltor {

/// The switch of the background music. It starts as the player left it.
class BGMCtrl : public SingletonComponent<BGMCtrl> {
public:
    /// A raw preference: the music plays when it is 1, as it is at first.
    static constexpr std::string_view kEnableKey = "QV_ENABLE_BGM";

    /// `music` loops, and plays whenever it is enabled.
    explicit BGMCtrl(AudioSource& music);

    /// The music is on exactly when `enable` is 1.
    void SetGBM(int enable);
    void Pause();
    void Play();

private:
    void OnStart() override;

    Ref<AudioSource> m_audioBg;
};

} // namespace Zeltor
