/*
 * Plays clips through SDL_mixer in one of two ways. An ordinary clip is decoded into samples that
 * its voices share, each voice on a channel of its own, while a streamed clip is read on the
 * mixer's thread and takes the single music channel. The device opens at the first start outside a
 * simulated run, and each sound holds a share of it. A streamed voice may touch the music channel
 * only while `g_musicOwner` points to it, since a newer one takes the channel over without telling
 * it.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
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
    // This runs before the constructor's body, so it copies the real standard error before
    // `/dev/null` takes its number.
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

    // Channels grow by one only when none is free: with 0 and 1 taken, the count becomes 3 and the
    // new channel is 2.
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
    // Declared before the samples so that it is destroyed after them: they must be freed while the
    // mixer is still open.
    std::shared_ptr<AudioDevice> device;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples;
};

/// A streamed clip on the mixer's one music channel, read as it plays.
struct StreamedSound {
    std::shared_ptr<AudioDevice> device;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

namespace {

/// The voice that the music channel plays, if any; the main thread's alone.
const Voice* g_musicOwner = nullptr;

ZipArchive::Reader* Of(SDL_RWops* context)
{
    return static_cast<ZipArchive::Reader*>(context->hidden.unknown.data1);
}

/// The mixer reads the entry through this, on its own thread.
SDL_RWops* RWopsOf(std::unique_ptr<ZipArchive::Reader> reader)
{
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // From here the reader belongs to the `SDL_RWops`, and only `close` deletes it.
    rw->hidden.unknown.data1 = reader.release();
    rw->size = [](SDL_RWops* context) -> Sint64 { return static_cast<Sint64>(Of(context)->Size()); };
    rw->seek = [](SDL_RWops* context, Sint64 offset, int whence) -> Sint64 {
        ZipArchive::Reader& reader = *Of(context);
        const Sint64 base = whence == RW_SEEK_SET ? 0
            : whence == RW_SEEK_CUR               ? static_cast<Sint64>(reader.Position())
                                                  : static_cast<Sint64>(reader.Size());
        if (base + offset < 0) return SDL_SetError("seeking before the start");
        // The caller is a C library, so no `Error` may pass through it; it becomes SDL's error and
        // a -1.
        try {
            reader.Seek(static_cast<uint64_t>(base + offset));
        } catch (const Error& failure) {
            return SDL_SetError("%s", failure.what());
        }
        return static_cast<Sint64>(reader.Position());
    };
    rw->read = [](SDL_RWops* context, void* into, size_t size, size_t count) -> size_t {
        if (size == 0) return 0;
        try {
            return Of(context)->Read(into, size * count) / size;
        } catch (const Error& failure) {
            SDL_SetError("%s", failure.what());
            return 0;
        }
    };
    rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* context) {
        delete Of(context);
        SDL_FreeRW(context);
        return 0;
    };
    return rw;
}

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
    if (clip.m_open) {
        std::unique_ptr<ZipArchive::Reader> reader;
        try {
            reader = clip.m_open();
        } catch (const Error&) {
            return nullptr;
        }
        SDL_RWops* rw = RWopsOf(std::move(reader));
        // The 1 hands `rw` to the mixer, which reads from it until the music is freed and then
        // closes it, deleting the reader.
        Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!music) return nullptr;
        auto stream = std::make_unique<StreamedSound>(StreamedSound{Speakers::S().device, {music, &Mix_FreeMusic}});
        return std::unique_ptr<Voice>(new Voice(std::move(stream), isLooping, volume));
    }
    // Decoded at the first start and kept in the clip, so later voices skip this and can overlap
    // on the same samples.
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
    // Before playing, because a reused channel still has its last voice's volume.
    SetVolume(volume);
    Mix_PlayChannel(m_channel, m_sound->samples.get(), isLooping ? -1 : 0);
}

Voice::Voice(std::unique_ptr<StreamedSound> stream, bool isLooping, float volume) : m_stream(std::move(stream))
{
    // Ownership comes first because `SetVolume` ignores a streamed voice that is not the owner. An
    // earlier owner reports from now on that it has ended.
    g_musicOwner = this;
    SetVolume(volume);
    // Here the number counts plays, so 1 is once, whereas for a channel it counts repeats, so 0 is
    // once. On failure nobody owns the music and `HasEnded` is true at once.
    if (Mix_PlayMusic(m_stream->music.get(), isLooping ? -1 : 1) != 0) g_musicOwner = nullptr;
}

Voice::~Voice()
{
    if (m_stream) {
        // Another voice has the channel now, and halting it would silence that one.
        if (!OwnsMusic()) return;
        Mix_HaltMusic();
        g_musicOwner = nullptr;
        return;
    }
    Mix_HaltChannel(m_channel);
    m_sound->device->GiveBack(m_channel);
}

bool Voice::OwnsMusic() const
{
    return g_musicOwner == this;
}

void Voice::SetVolume(float volume)
{
    // `MIX_MAX_VOLUME` is 128, so 0.5 gives 64 and 1.5 is cut to 128.
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (!m_stream)
        Mix_Volume(m_channel, level);
    else if (OwnsMusic())
        Mix_VolumeMusic(level);
}

void Voice::SetPaused(bool isPaused)
{
    if (!m_stream)
        isPaused ? Mix_Pause(m_channel) : Mix_Resume(m_channel);
    else if (OwnsMusic())
        isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Voice::HasEnded() const
{
    // A paused sound still counts as playing for the mixer, so pausing does not end it.
    return m_stream ? !OwnsMusic() || Mix_PlayingMusic() == 0 : Mix_Playing(m_channel) == 0;
}

} // namespace Engine
