#pragma once

#include "engine/render/VideoRecorder.h"
#include "framework/singletons/TSingleton.h"

namespace Engine {
class Camera;
}

namespace Palwick {

/// Records what a camera sees into a silent video, and hands the file to the photo album. It keeps game time, so a
/// spell in the background does not become a still of that length.
class RecordManager : public TSingleton<RecordManager> {
public:
    /// The camera has its target, of that size. A recording that is still running is abandoned.
    void StartRecording(PixelSize size, Camera& camera);
    /// Returns at once. `finished` tells whether the file was written, and so went to the album.
    void StopRecording(Delegate<void(bool saved)> finished = {});

    /// The last finished file.
    const std::string& ResultPath() const { return m_resultPath; }

private:
    void OnFilmed();
    void ReleaseCamera();
    bool SaveToAlbum(const VideoRecorder::Outcome& outcome);

    std::unique_ptr<VideoRecorder> m_recorder;
    Ref<Camera> m_camera;
    double m_startTime = 0;
    std::string m_resultPath;
};

} // namespace Palwick
