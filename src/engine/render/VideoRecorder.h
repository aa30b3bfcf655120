#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/Delegate.h"

namespace Engine {

/// Writes frames into a silent MP4 file through an `ffmpeg` child process, fed from a thread. Destroying an unfinished
/// one abandons the file.
class VideoRecorder : public Object {
public:
    struct Options {
        std::string path;
        /// Odd sides are rounded down.
        PixelSize size;
        /// The most that the file will hold.
        float frameRate = 30;
        int bitRate = 6'000'000;
        int keyFrameSeconds = 3;
    };

    struct Outcome {
        /// "" when it failed.
        std::string path;
        std::string error;
    };

    explicit VideoRecorder(Options options);
    ~VideoRecorder() override;

    /// The picture from `seconds` into the video until the next one. Frames are dropped rather than piled up.
    void AddFrame(Bitmap frame, double seconds);
    /// Ends the video at `seconds`. The answer comes in a later frame, also when `ffmpeg` is missing.
    void Finish(double seconds, Delegate<void(const Outcome&)> finished);

private:
    class Feeder;

    void Poll();

    std::unique_ptr<Feeder> m_feeder;
    Delegate<void(const Outcome&)> m_finished;
    bool m_isFinishing = false;
};

} // namespace Engine
