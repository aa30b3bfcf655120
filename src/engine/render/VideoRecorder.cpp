/*
 * Hands frames from the caller's thread to a worker that runs the encoder, and brings the outcome
 * back by polling. `Feeder` holds the queue that both threads share under one mutex. The worker
 * takes frames in order until the end marker, a stop or a failure, and leaves its outcome in a
 * promise. `VideoRecorder` queues the end marker once and calls back from `Poll`.
 */
#include "engine/render/VideoRecorder.h"

#include "engine/core/Application.h"
#include "engine/core/Background.h"
#include "engine/render/VideoEncoder.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Engine {

namespace {

constexpr size_t kMostWaitingFrames = 6;

} // namespace

/// The thread that feeds the encoder, and the frames that wait for it.
class VideoRecorder::Feeder {
public:
    explicit Feeder(Options options)
        : m_thread([this, options = std::move(options)](
                       const std::stop_token& stop) { m_promise.set_value(Record(options, stop)); })
    {}

    /// No picture marks the end.
    void Add(std::optional<Bitmap> picture, double seconds)
    {
        const std::scoped_lock lock(m_mutex);
        // After a failure nothing takes frames any more, so they would only pile up.
        if (m_hasFailed) return;
        // The newest picture is the one to keep: it may be the last of the video.
        if (picture && m_frames.size() >= kMostWaitingFrames) m_frames.pop_back();
        // A replaced picture leaves no gap, as the encoder repeats the one before it until the new
        // one's time. The end marker is added even when six frames wait.
        m_frames.push_back({std::move(picture), seconds, {}});
        m_added.notify_one();
    }

    // `get` empties the future, so the outcome can be taken once; `Poll` stops asking after that.
    std::optional<Outcome> TakeOutcome() { return IsReady(m_outcome) ? std::optional(m_outcome.get()) : std::nullopt; }

private:
    struct Frame {
        std::optional<Bitmap> picture;
        double seconds = 0;
        BackgroundWork work;
    };

    std::optional<Frame> Take(const std::stop_token& stop)
    {
        std::unique_lock lock(m_mutex);
        // False only when a stop comes while the queue is empty. With frames left, one is still
        // handed out, so `Record` checks for the stop itself.
        if (!m_added.wait(lock, stop, [this] { return !m_frames.empty(); })) return std::nullopt;
        Frame frame = std::move(m_frames.front());
        m_frames.pop_front();
        return frame;
    }

    Outcome Record(const Options& options, const std::stop_token& stop)
    {
        try {
            VideoEncoder encoder(options);
            while (std::optional<Frame> frame = Take(stop)) {
                // The previous picture has to fill the time up to this frame before it is
                // replaced.
                encoder.AdvanceTo(frame->seconds, stop);
                if (stop.stop_requested()) break;
                if (!frame->picture) {
                    encoder.Finish();
                    return {.path = options.path};
                }
                encoder.SetPicture(std::move(*frame->picture));
            }
            return {.error = "the recording was abandoned"};
        } catch (const std::exception& failure) {
            const std::scoped_lock lock(m_mutex);
            m_hasFailed = true;
            m_frames.clear();
            return {.error = failure.what()};
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_added;
    std::deque<Frame> m_frames;
    bool m_hasFailed = false;
    std::promise<Outcome> m_promise;
    std::future<Outcome> m_outcome = m_promise.get_future();
    /// Last, so that it has ended before the rest goes.
    std::jthread m_thread;
};

VideoRecorder::VideoRecorder(Options options) : m_feeder(std::make_unique<Feeder>(std::move(options))) {}

VideoRecorder::~VideoRecorder() = default;

void VideoRecorder::AddFrame(Bitmap frame, double seconds)
{
    if (!m_isFinishing) m_feeder->Add(std::move(frame), seconds);
}

void VideoRecorder::Finish(double seconds, Delegate<void(const Outcome&)> finished)
{
    // A second call is ignored, and its delegate is not called.
    if (std::exchange(m_isFinishing, true)) return;
    m_feeder->Add(std::nullopt, seconds);
    m_finished = std::move(finished);
    App().polling.Add(this, &VideoRecorder::Poll);
}

void VideoRecorder::Poll()
{
    const std::optional<Outcome> outcome = m_feeder->TakeOutcome();
    if (!outcome) return;
    // Removed before the callback, so that it runs once.
    App().polling.Remove({this, &VideoRecorder::Poll});
    m_finished(*outcome);
}

} // namespace Engine
