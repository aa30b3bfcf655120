/*
 * Turns timed pictures into a video of constant frame rate by piping raw RGBA frames to `ffmpeg`.
 * Time is counted in frames written: `AdvanceTo` repeats the held picture up to a moment and
 * `SetPicture` then replaces it, so a caller goes in that order for each picture and ends with
 * `Finish`. The output keeps a partial name until `Finish` renames it.
 */
#include "engine/render/VideoEncoder.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

namespace Engine {

namespace {

// Clears the lowest bit: 1921 becomes 1920, and 1 becomes 0, which the constructor refuses. The
// yuv420p output needs even sides, as it stores colour for blocks of two by two pixels.
PixelSize Even(PixelSize size)
{
    return {size.width & ~1, size.height & ~1};
}

/// A picture with an odd side loses its last row or column; one of another size is stretched.
Bitmap Fitted(Bitmap picture, PixelSize size)
{
    if (picture.size == size) return picture;
    const PixelSize source = Even(picture.size);
    Bitmap fitted(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            fitted.At(x, y) = picture.At(x * source.width / size.width, y * source.height / size.height);
    return fitted;
}

} // namespace

VideoEncoder::VideoEncoder(VideoRecorder::Options options) : m_options(std::move(options))
{
    m_options.size = Even(m_options.size);
    if (m_options.size.width <= 0 || m_options.size.height <= 0) throw Error("VideoError", "the video has no area");
    // A bare file name has no parent path until it is made absolute.
    Files::CreateFolder(std::filesystem::absolute(m_options.path).parent_path());
    std::string reason;
    m_process = ChildProcess::Start(CommandLine(), ChildProcess::Streams::Connected, &reason);
    if (!m_process) throw Error("VideoError", "cannot start ffmpeg: " + reason);
}

VideoEncoder::~VideoEncoder()
{
    m_process->Terminate();
    m_process->Wait();
    // After a successful `Finish` the file has been renamed, so this finds nothing to remove.
    std::remove(PartialPath().c_str());
}

void VideoEncoder::AdvanceTo(double seconds, const std::stop_token& stop)
{
    // Rounding the total rather than each step keeps errors from adding up: 2.5 seconds at 30
    // frames a second make 75 frames.
    const int frames = TruncateToInt(std::round(seconds * m_options.frameRate));
    while (!m_picture.pixels.empty() && m_frameCount < frames && !stop.stop_requested())
        WriteFrame();
}

void VideoEncoder::SetPicture(Bitmap picture)
{
    if (picture.pixels.empty()) return;
    m_picture = Fitted(std::move(picture), m_options.size);
    m_isPictureWritten = false;
}

void VideoEncoder::Finish()
{
    if (m_picture.pixels.empty()) throw Error("VideoError", "no frame was recorded");
    // A picture set at the very end has had no time to be repeated, so it gets one frame here.
    if (!m_isPictureWritten) WriteFrame();
    if (m_process->Wait() != 0) Fail();
    std::filesystem::rename(PartialPath(), m_options.path);
}

std::vector<std::string> VideoEncoder::CommandLine() const
{
    const int keyFrameInterval = std::max(1, TruncateToInt(double{m_options.frameRate} * m_options.keyFrameSeconds));
    // Split at spaces below, so no option may contain one; the path is added afterwards, whole.
    // `-f mp4` is needed because `.part` names no format.
    const std::string options = fmt::format(
        "ffmpeg -loglevel error -y -f rawvideo -pixel_format rgba -video_size {}x{} -framerate {} -i pipe:0 "
        "-vf vflip,scale=out_color_matrix=bt709 -pix_fmt yuv420p -colorspace bt709 -c:v libx264 -preset ultrafast "
        "-threads 2 -crf 20 -maxrate {} -bufsize {} -g {} -movflags +faststart -f mp4",
        m_options.size.width, m_options.size.height, m_options.frameRate, m_options.bitRate, m_options.bitRate,
        keyFrameInterval);
    std::vector<std::string> arguments = Split(options, ' ');
    // The prefix keeps any path from being read as an option or as another protocol.
    arguments.push_back("file:" + PartialPath());
    return arguments;
}

void VideoEncoder::WriteFrame()
{
    const auto* bytes = reinterpret_cast<const char*>(m_picture.pixels.data());
    if (!m_process->Feed({bytes, m_picture.pixels.size() * sizeof(Color32)})) Fail();
    ++m_frameCount;
    m_isPictureWritten = true;
}

void VideoEncoder::Fail()
{
    const int status = m_process->Wait();
    throw Error("VideoError", fmt::format("ffmpeg ended with status {}: {}", status, Trim(m_process->Output())));
}

} // namespace Engine
