#include "engine/audio/Voice.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/FileDescriptor.h"
#include "engine/core/LogStream.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>

namespace Engine {

namespace {

constexpr int kSampleRate = 44'100;
/// 23 ms: prompt enough for a tap, and few enough wake-ups.
constexpr int kBufferSamples = 1024;

/// The sound libraries print a screenful while they look for a device that is not there.
class SilencedStandardError {
public:
    SilencedStandardError() { dup2(FileDescriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)).Number(), STDERR_FILENO); }
    ~SilencedStandardError() { dup2(m_saved.Number(), STDERR_FILENO); }

private:
    FileDescriptor m_saved{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

} // namespace

/// The open mixer and its channels. It is closed when the run and the last sound have let go of it.
class AudioDevice {
public:
    static std::shared_ptr<AudioDevice> Open()
    {
        const SilencedStandardError silence;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) return std::make_shared<AudioDevice>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    ~AudioDevice()
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int TakeChannel()
    {
        if (m_freeChannels.empty()) {
            Mix_AllocateChannels(++m_channelCount);
            return m_channelCount - 1;
        }
        const int channel = m_freeChannels.back();
        m_freeChannels.pop_back();
        return channel;
    }

    void GiveBack(int channel) { m_freeChannels.push_back(channel); }

private:
    int m_channelCount = 0;
    std::vector<int> m_freeChannels;
};

/// A clip's samples in the device's format.
struct DeviceSound {
    std::shared_ptr<AudioDevice> device;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples;
};

namespace {

struct Speakers : Service<Speakers> {
    Speakers()
    {
        if (!device) LogStream::S().Write(LogKind::Info, "There is no audio device, so the game is silent");
    }

    std::shared_ptr<AudioDevice> device = AudioDevice::Open();
};

} // namespace

std::unique_ptr<Voice> Voice::Start(AudioClip& clip, bool isLooping, float volume)
{
    if (App().Options().isSimulated || !Speakers::S().device) return nullptr;
    if (!clip.m_sound) {
        Mix_Chunk* samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.m_wav.data(), int(clip.m_wav.size())), 1);
        if (!samples) return nullptr;
        clip.m_sound = std::make_shared<DeviceSound>(DeviceSound{Speakers::S().device, {samples, &Mix_FreeChunk}});
    }
    return std::unique_ptr<Voice>(new Voice(clip.m_sound, isLooping, volume));
}

Voice::Voice(std::shared_ptr<DeviceSound> sound, bool isLooping, float volume)
    : m_sound(std::move(sound)), m_channel(m_sound->device->TakeChannel())
{
    SetVolume(volume);
    Mix_PlayChannel(m_channel, m_sound->samples.get(), isLooping ? -1 : 0);
}

Voice::~Voice()
{
    Mix_HaltChannel(m_channel);
    m_sound->device->GiveBack(m_channel);
}

void Voice::SetVolume(float volume)
{
    Mix_Volume(m_channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void Voice::SetPaused(bool isPaused)
{
    isPaused ? Mix_Pause(m_channel) : Mix_Resume(m_channel);
}

bool Voice::HasEnded() const
{
    return Mix_Playing(m_channel) == 0;
}

} // namespace Engine
