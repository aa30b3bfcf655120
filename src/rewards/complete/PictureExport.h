#pragma once

#include "content/level/LevelInfoPtr.h"
#include "framework/Prelude.h"
#include "ui/popups/InputBlock.h"

#include <map>

namespace Palwick {

class ResultPicture;
class Toast;
class VideoProgressBar;

/// Takes the finished picture out of the game: as a photo, as a video of its colouring, or to the share sheet. It sits
/// on the level-complete view, and on the details of a picture.
class PictureExport : public Component {
public:
    /// What its view lends it, and wants to hear of.
    struct Host {
        Ref<ResultPicture> picture;
        Ref<VideoProgressBar> progress;
        Ref<Toast> notice;
        /// The buttons give way to the progress bar while a video is made.
        Delegate<void(bool isShown)> showButtons;
        Action photoSaved;
        Action videoSaved;
    };

    void Initialize(Host host) { m_host = std::move(host); }

    void SavePhoto(const LevelInfoPtr& picture);
    void Share(const LevelInfoPtr& picture);
    /// Asks for the storage permission first, if need be.
    void SaveVideo(const LevelInfoPtr& picture);

    /// The replay that is running is the one being filmed.
    bool IsFilming() const { return m_bSaveVideo; }
    /// That replay has come to its end.
    void FinishVideo();

    void ShowNotification(std::string text);
    void HideNotification();

private:
    void SaveToPhoto(std::unique_ptr<Texture> texture);
    void OnPhotoSaved(bool isSaved);

    void OnRequestSaveVideoPermissionsResult(const std::map<std::string, int>& statuses);
    void BeginVideo();
    void StartFilming();
    Routine DelaySave();
    void OnVideoSaved(bool isSaved);

    Host m_host;
    LevelInfoPtr m_filmedPicture;
    bool m_bSaveVideo = false;
    /// Held from the first frame of a video until its file is written.
    std::optional<InputBlock> m_videoBlock;
};

} // namespace Palwick
