#include "content/popups/LevelDownloadRetryPopup.h"

#include "content/level/LevelInfo.h"
#include "content/updates/UpdateMgr.h"
#include "play/controller/GameManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

View LevelDownloadRetryPopup::Layout()
{
    // clang-format off
    return Dialog(Term("DownloadFailed"), CloseButton().Named("ButtonClose").OnClick(Closing(true)),
        Column(Space::Large,
            Body(Term("TryAgainWords")),
            PrimaryButton(Term("Retry")).Named("ButtonRetry").OnClick({this, &LevelDownloadRetryPopup::OnClickRetry}),
            TextButton(Term("Cancel")).Named("ButtonCancel").OnClick(Closing(true))));
    // clang-format on
}

void LevelDownloadRetryPopup::OnClickRetry()
{
    if (!IsOpen()) return;
    if (m_level) {
        // The updater would otherwise answer at once with the failure that brought the player here.
        UpdateMgr::S().ForgetFailure(m_level->configData.AssetGameBundleName());
        UpdateMgr::S().ForgetFailure(m_level->configData.AssetFinishIconName());
        GameManager::S().LevelSelected(m_level, false);
    }
    Close(false);
}

} // namespace Palwick
