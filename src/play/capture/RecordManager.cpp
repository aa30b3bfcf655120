/*
 * Films a camera into one file and hands that to the album. Between start and stop, OnFilmed gives
 * the recorder the camera's pixels, stamped with the game time since the start. Stopping lets go
 * of the camera at once, while SaveToAlbum waits for the recorder's outcome. A set m_camera is the
 * sign that a recording is running.
 */
#include "play/capture/RecordManager.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "framework/diagnostics/Log.h"
#include "platform/services/KelVeskShare.h"

namespace Palwick {

namespace {

constexpr float kFrameRate = 100;
constexpr int kBitRate = 5'909'760;
constexpr int kKeyFrameSeconds = 3;

/// The album takes a copy, so one file serves every video.
constexpr const char* kVideoFile = "videos/replay.mp4";

} // namespace

void RecordManager::StartRecording(PixelSize size, Camera& camera)
{
    ReleaseCamera();
    // The old recorder must go before the new one is made, since both use the same file.
    m_recorder.reset();
    m_recorder = std::make_unique<VideoRecorder>(
        VideoRecorder::Options{Files::DataPath(kVideoFile), size, kFrameRate, kBitRate, kKeyFrameSeconds});
    m_startTime = Time::Game();
    m_camera = camera;
    camera.filmed.Add(this, &RecordManager::OnFilmed);
    camera.SetFilming(true);
}

void RecordManager::StopRecording(Delegate<void(bool)> finished)
{
    // Nothing is running, as on a second stop, so the answer is an immediate false.
    if (!m_camera) return finished(false);
    ReleaseCamera();
    const auto onWritten = [this, finished](const VideoRecorder::Outcome& outcome) { finished(SaveToAlbum(outcome)); };
    m_recorder->Finish(Time::Game() - m_startTime, {this, onWritten});
}

void RecordManager::OnFilmed()
{
    m_recorder->AddFrame(m_camera->ReadPixels(), Time::Game() - m_startTime);
}

void RecordManager::ReleaseCamera()
{
    if (!m_camera) return;
    m_camera->filmed.Remove({this, &RecordManager::OnFilmed});
    m_camera->SetFilming(false);
    m_camera = nullptr;
}

bool RecordManager::SaveToAlbum(const VideoRecorder::Outcome& outcome)
{
    if (outcome.path.empty()) {
        Log::w("The recording could not be saved: {}", outcome.error);
        return false;
    }
    // Set only on success; after a failure ResultPath still names the earlier file.
    m_resultPath = outcome.path;
    Log::i("Saved recording to: {}", m_resultPath);
    KelVeskShare::ShareVideoViaAlbum(m_resultPath, "video");
    return true;
}

} // namespace Palwick
