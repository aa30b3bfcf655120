/*
 * Checks how long a sound counts as playing, on simulated time and with real output. The fixture
 * owns a half-second clip that a source merely refers to, so resetting the clip ends the sound.
 * Tests of real output set the SDL variables first and then restart the engine unsimulated. Those
 * that write to SDL's disk driver quit before they read the file and count its bytes that are not
 * zero.
 */
#include "engine/assets/ZipArchive.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/Samples.h"

#include <chrono>
#include <thread>

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

class AudioTest : public EngineTest {
protected:
    AudioSource& NewSource()
    {
        auto& source = Scene::S().AddRoot("Sound").Add<AudioSource>();
        source.SetClip(*m_clip);
        return source;
    }

    void RestartForReal()
    {
        // The option counts from the restart that follows, so whatever chooses the audio driver
        // must be set before this is called.
        m_options.isSimulated = false;
        Restart();
    }

    std::unique_ptr<AudioClip> m_clip = AudioClip::FromWav(WavOf(0.5f));
};

TEST_F(AudioTest, KeepsTimeThroughDelaysAndPauses)
{
    AudioSource& source = NewSource();
    source.Play(1);
    // One second goes to the delay and 0.3 s to the clip, which leaves 0.2 s. Neither pause below
    // uses any of it, so 0.1 s later it still plays and 0.2 s after that it has ended.
    RunFor(1.3f);
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunFor(1);
    source.Play();
    App().SetPaused(true);
    RunFor(1);
    App().SetPaused(false);
    RunFor(0.1f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopLastsUntilItsSourceIsDisabledOrItsClipIsGone)
{
    AudioSource& source = NewSource();
    source.SetLooping(true);
    source.SetPlaysOnEnable(true);
    source.SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetActive(true);
    // Four times the clip's length, so that nothing but the loop can keep it playing.
    RunFor(2);
    EXPECT_TRUE(source.IsPlaying());
    m_clip.reset();
    Tick();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceItPlaysInSilence)
{
    const ScopedVariable driver("SDL_AUDIODRIVER", "none-such");
    RestartForReal();
    AudioSource& source = NewSource();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Just past the clip's 0.5 s: without a device, time still runs and ends the sound.
    RunFor(0.6f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Logged("no audio device"));
}

TEST_F(AudioTest, SamplesReachTheDevice)
{
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable file("SDL_DISKAUDIOFILE", m_folder / "heard");
    RestartForReal();
    AudioSource& source = NewSource();
    source.Play();
    ASSERT_TRUE(RunUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        return !source.IsPlaying();
    }));
    Quit();
    // The clip goes after the engine has quit, so its destruction may not count on a running audio
    // system.
    m_clip.reset();
    const std::string heard = Files::Read(m_folder / "heard").value();
    EXPECT_GT(std::ranges::count_if(heard, [](char byte) { return byte != 0; }), 20'000);
}

/// A clip read from its archive as it plays.
std::unique_ptr<AudioClip> StreamedWav(float seconds)
{
    const auto archive = std::make_shared<const ZipArchive>(ZipOf({{"music.wav", WavOf(seconds)}}));
    // The lambda shares ownership of the archive, so readers can still be opened after this
    // function has returned.
    return AudioClip::Streamed([archive] { return std::make_unique<ZipArchive::Reader>(archive, 0); });
}

TEST_F(AudioTest, AStreamedClipLoopsOnTheDeviceAndTheNextOneTakesItsPlace)
{
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable file("SDL_DISKAUDIOFILE", m_folder / "heard");
    RestartForReal();
    const std::unique_ptr<AudioClip> first = StreamedWav(0.5f);
    const std::unique_ptr<AudioClip> second = StreamedWav(0.5f);
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->Duration(), 0.5f);
    auto& looping = Scene::S().AddRoot("Music").Add<AudioSource>();
    looping.SetClip(*first);
    looping.SetLooping(true);
    looping.Play();
    const auto runFor = [&](float seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            return std::chrono::steady_clock::now() > end;
        });
    };
    runFor(1.2f);
    EXPECT_TRUE(looping.IsPlaying());

    auto& next = Scene::S().AddRoot("Next").Add<AudioSource>();
    next.SetClip(*second);
    next.Play();
    Tick();
    // A streamed clip that starts ends the one before it, even one that loops.
    EXPECT_FALSE(looping.IsPlaying());
    EXPECT_TRUE(next.IsPlaying());
    Quit();
    // One turn at 44.1 kHz in stereo is 88 kB, nearly all of it sound.
    const std::string heard = Files::Read(m_folder / "heard").value();
    EXPECT_GT(std::ranges::count_if(heard, [](char byte) { return byte != 0; }), 120'000);
}

TEST_F(AudioTest, AStreamedClipMustStartAsASound)
{
    // Too short for a header, a header cut off after 30 bytes, and data with no format chunk
    // before it.
    for (const std::string& bytes :
        {std::string("RIFF"), WavOf(1).substr(0, 30), "RIFF----WAVEdata" + std::string(8, 'x')}) {
        const auto archive = std::make_shared<const ZipArchive>(ZipOf({{"music.wav", bytes}}));
        EXPECT_FALSE(AudioClip::Streamed([archive] { return std::make_unique<ZipArchive::Reader>(archive, 0); }));
    }
}

} // namespace
