/*
 * Makes sound clips and plays them. A clip holds either a whole WAV file or an opener that starts
 * a fresh read of one, and its duration is worked out when it is made. `AudioSource` moves between
 * stopped, waiting, sounding and paused: `Play` sets the delay, `OnUpdate` counts it down, and
 * `Sound` starts the voice or resumes the one that a pause kept.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"

#include <SDL.h>

#include <array>
#include <optional>

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string bytes)
{
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &format, &samples, &length))
        return nullptr;
    // Loaded only to prove that the file is sound and to measure it; the clip keeps the file's own
    // bytes.
    SDL_FreeWAV(samples);

    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    auto clip = std::make_unique<AudioClip>();
    // 441000 bytes of 16-bit stereo at 44100 Hz are 4 bytes a frame, hence 2.5 seconds.
    clip->m_duration = static_cast<float>(static_cast<double>(length) / frameBytes / format.freq);
    clip->m_wav = std::move(bytes);
    return clip;
}

namespace {

uint32_t LittleEndian(const char* bytes, int count)
{
    uint32_t number = 0;
    // Starts from the last byte, the highest: 0x10, 0x27 gives 0x2710. The cast keeps bytes above
    // 0x7F from turning negative.
    for (int i = count - 1; i >= 0; --i)
        number = number << 8 | static_cast<uint8_t>(bytes[i]);
    return number;
}

/// The seconds that a WAV file's header promises, read from its chunks up to the samples; nothing when it is not one.
std::optional<float> WavDuration(ZipArchive::Reader& reader)
{
    std::array<char, 12> riff{};
    if (reader.Read(riff.data(), riff.size()) != riff.size() || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "WAVE")
        return std::nullopt;
    uint32_t bytesPerSecond = 0;
    for (;;) {
        std::array<char, 8> chunk{};
        if (reader.Read(chunk.data(), chunk.size()) != chunk.size()) return std::nullopt;
        const std::string_view kind(chunk.data(), 4);
        const uint32_t length = LittleEndian(chunk.data() + 4, 4);
        if (kind == "data") {
            // The samples came before any usable format, so there is no rate to divide by.
            if (bytesPerSecond == 0) return std::nullopt;
            // A chunk that claims more than the entry still holds is cut to what is there.
            const uint64_t samples = std::min<uint64_t>(length, reader.Size() - reader.Position());
            return static_cast<float>(static_cast<double>(samples) / bytesPerSecond);
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6. Worked out before the
        // format is read, which moves the position.
        const uint64_t next = reader.Position() + length + length % 2;
        if (kind == "fmt ") {
            std::array<char, 16> format{};
            if (length < format.size() || reader.Read(format.data(), format.size()) != format.size())
                return std::nullopt;
            bytesPerSecond = LittleEndian(format.data() + 8, 4);
        }
        // `Seek` would quietly stop at the end, so a chunk that overruns the file is refused
        // first.
        if (next > reader.Size()) return std::nullopt;
        reader.Seek(next);
    }
}

} // namespace

std::unique_ptr<AudioClip> AudioClip::Streamed(Opener open)
{
    std::optional<float> duration;
    try {
        // This reader serves the header only and is gone after the line; the opener is kept for
        // later reads.
        duration = WavDuration(*open());
    } catch (const Error&) {
        return nullptr;
    }
    if (!duration) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->m_duration = *duration;
    clip->m_open = std::move(open);
    return clip;
}

float AudioClip::Duration() const
{
    return m_duration;
}

void AudioSource::SetClip(Ref<AudioClip> clip)
{
    // Setting the same clip again does not interrupt it.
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
    // A paused source keeps its voice and position, so playing it resumes where it was; in any
    // other state it starts over.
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
    // Leaves a source alone that `Pause` itself has paused, so that it stays silent when the
    // application resumes.
    if (m_voice && m_state == State::Sounding) m_voice->SetPaused(isPaused);
}

void AudioSource::OnUpdate()
{
    if (!IsPlaying()) return;
    // The clip belongs to its bundle, and unloading that empties the `Ref` even in the middle of
    // playing.
    if (!m_clip) {
        Stop();
    } else if (m_state == State::Waiting) {
        m_delay -= Time::RealDelta();
        if (m_delay <= 0) Sound();
    } else {
        m_position += Time::RealDelta();
        // Without a voice the clip is timed as if it were heard: one of 2.5 seconds ends once that
        // much has passed, and a looping one goes on until stopped.
        const bool hasEnded = m_voice ? m_voice->HasEnded() : !m_isLooping && m_position >= m_clip->Duration();
        if (hasEnded) Stop();
    }
}

void AudioSource::Sound()
{
    m_state = State::Sounding;
    if (!m_voice) m_voice = Voice::Start(*m_clip, m_isLooping, m_volume);
    // Pauses a voice started while the application is paused, and otherwise releases one that
    // `Pause` had held.
    OnPause(App().IsPaused());
}

} // namespace Engine
