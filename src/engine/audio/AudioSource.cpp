#include "engine/audio/AudioSource.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <SDL.h>

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string bytes)
{
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &format, &samples, &length))
        return nullptr;
    SDL_FreeWAV(samples);

    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    auto clip = std::make_unique<AudioClip>();
    clip->m_duration = static_cast<float>(static_cast<double>(length) / frameBytes / format.freq);
    clip->m_wav = std::move(bytes);
    return clip;
}

float AudioClip::Duration() const
{
    return m_duration;
}

void AudioSource::SetClip(Ref<AudioClip> clip)
{
    if (clip != m_clip) Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetLooping(bool isLooping)
{
    m_isLooping = isLooping;
}

void AudioSource::SetVolume(float volume)
{
    m_volume = volume;
    if (m_voice) m_voice->SetVolume(volume);
}

void AudioSource::SetPlaysOnEnable(bool playsOnEnable)
{
    m_playsOnEnable = playsOnEnable;
}

void AudioSource::Play(float delay)
{
    if (!IsRunning() || !m_clip) return;
    if (m_state != State::Paused) Stop();
    m_state = State::Waiting;
    m_delay = delay;
    if (delay <= 0) Sound();
}

void AudioSource::Pause()
{
    if (!IsPlaying()) return;
    m_state = State::Paused;
    if (m_voice) m_voice->SetPaused(true);
}

void AudioSource::Stop()
{
    m_state = State::Stopped;
    m_position = 0;
    m_voice.reset();
}

bool AudioSource::IsPlaying() const
{
    return m_state == State::Waiting || m_state == State::Sounding;
}

void AudioSource::OnEnable()
{
    if (m_playsOnEnable) Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::OnPause(bool isPaused)
{
    if (m_voice && m_state == State::Sounding) m_voice->SetPaused(isPaused);
}

void AudioSource::OnUpdate()
{
    if (!IsPlaying()) return;
    if (!m_clip) {
        Stop();
    } else if (m_state == State::Waiting) {
        m_delay -= Time::RealDelta();
        if (m_delay <= 0) Sound();
    } else {
        m_position += Time::RealDelta();
        const bool hasEnded = m_voice ? m_voice->HasEnded() : !m_isLooping && m_position >= m_clip->Duration();
        if (hasEnded) Stop();
    }
}

void AudioSource::Sound()
{
    m_state = State::Sounding;
    if (!m_voice) m_voice = Voice::Start(*m_clip, m_isLooping, m_volume);
    OnPause(App().IsPaused());
}

} // namespace Engine
