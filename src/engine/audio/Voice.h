#pragma once

#include <memory>

namespace Engine {

class AudioClip;
struct DeviceSound;
class AudioDevice;
struct StreamedSound;

/// A clip sounding on the audio device, which is opened for the first one. Destroying the voice silences it.
class Voice {
public:
    /// Null in a simulated run, and when there is no device.
    static std::unique_ptr<Voice> Start(AudioClip& clip, bool isLooping, float volume);

    Voice(const Voice&) = delete;
    ~Voice();

    void SetVolume(float volume);
    void SetPaused(bool isPaused);
    bool HasEnded() const;

private:
    Voice(std::shared_ptr<DeviceSound> sound, bool isLooping, float volume);
    Voice(std::unique_ptr<StreamedSound> stream, bool isLooping, float volume);

    bool OwnsMusic() const;

    std::shared_ptr<DeviceSound> m_sound;
    std::unique_ptr<StreamedSound> m_stream;
    int m_channel = -1;
};

} // namespace Engine
