#pragma once

#include "engine/core/ChildProcess.h"
#include "engine/render/VideoRecorder.h"

#include <stop_token>

namespace Engine {

/// An `ffmpeg` process and the file that it writes, which takes its real name only when it is whole. Every call waits,
/// so a `VideoRecorder` keeps it on a thread of its own. Failures throw `Error`.
class VideoEncoder {
public:
    explicit VideoEncoder(VideoRecorder::Options options);
    ~VideoEncoder();

    /// Repeats the current picture until the video is `seconds` long.
    void AdvanceTo(double seconds, const std::stop_token& stop);
    void SetPicture(Bitmap picture);
    void Finish();

private:
    std::string PartialPath() const { return m_options.path + ".part"; }
    std::vector<std::string> CommandLine() const;
    void WriteFrame();
    [[noreturn]] void Fail();

    VideoRecorder::Options m_options;
    std::optional<ChildProcess> m_process;
    Bitmap m_picture;
    int64_t m_frameCount = 0;
    bool m_isPictureWritten = false;
};

} // namespace Engine
