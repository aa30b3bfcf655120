#pragma once

#include "framework/Prelude.h"
#include "ui/popups/InputBlock.h"

#include <map>

namespace Palwick {

class ResultBar;
class ResultPicture;
class Toast;

/// Takes the finished picture out of the game: as a photo, as a video of its colouring, or to the share sheet. It sits
/// on the level-complete view.
class PictureExport : public Component {
public:
    void Initialize(ResultPicture& picture, ResultBar& bar, Toast& notice);

    void SavePhoto();
    void Share();
    /// Asks for the storage permission first, if need be.
    void SaveVideo();

    /// The replay that is running is the one being filmed.
    bool IsFilming() const { return m_bSaveVideo; }
    /// That replay has come to its end.
    void FinishVideo();

private:
    void SaveToPhoto(std::unique_ptr<Texture> texture);
    void OnPhotoSaved(bool isSaved);

    void OnRequestSaveVideoPermissionsResult(const std::map<std::string, int>& statuses);
    void StartFilming();
    Routine DelaySave();
    void OnVideoSaved(bool isSaved);

    Ref<ResultPicture> m_picture;
    Ref<ResultBar> m_bar;
    Ref<Toast> m_notice;

    bool m_bSaveVideo = false;
    /// Held from the first frame of a video until its file is written.
    std::optional<InputBlock> m_videoBlock;
};

} // namespace Palwick
