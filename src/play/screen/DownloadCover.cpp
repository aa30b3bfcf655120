/*
 * Covers the colouring screen with a pop-up from the start of a download to its end. Both come as
 * the same message, whose first argument is the state; the second is the picture at the start, but
 * its unique name at the end.
 */
#include "play/screen/DownloadCover.h"

#include "content/level/LevelInfoPtr.h"
#include "content/loading/LevelResDownloadState.h"
#include "content/popups/LevelResDownload.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "platform/ads/ADMgr.h"
#include "play/controller/GameManager.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

/// Lets the pop-up's bar run to its end.
constexpr float kCloseDelay = 0.5f;
constexpr int kEnteringPlacement = 4;

// The name is compared so that the end of one download does not close the pop-up of another.
bool IsCovering(const std::string& uniqueName)
{
    const Ref<Popup> popup = UIManager::S().GetPopup(eUIPopupClassName::LevelResDownload);
    const auto* download = dynamic_cast<const LevelResDownload*>(popup.Get());
    return download && download->DownloadLevelUniqueName() == uniqueName;
}

} // namespace

void DownloadCover::OnCreate()
{
    EventSystem::S().Register(eGameMessage::LevelDownloadingEvent, this, &DownloadCover::OnLevelDownloading);
}

void DownloadCover::OnLevelDownloading(const Args& message)
{
    const auto state = message.Get<LevelResDownloadState>(0);
    if (state == LevelResDownloadState::Start) {
        // A start that names no picture still opens the pop-up, with a null one.
        const LevelInfoPtr picture = message.Size() == 2 ? message.GetOr<LevelInfoPtr>(1) : nullptr;
        UIManager::S().ShowPopup(eUIPopupClassName::LevelResDownload, {picture});
    } else if (state == LevelResDownloadState::End && IsCovering(message.GetOr<std::string>(1))) {
        StartRoutine(CloseSoon());
    }
}

Routine DownloadCover::CloseSoon()
{
    // Asked for before the wait, while the pop-up is still up.
    if (!GameManager::S().isEnterLevelPlayUnlockVideo) ADMgr::S().ShowInterstitialAD(kEnteringPlacement);
    co_await Seconds(kCloseDelay);
    UIManager::S().ClosePopup(eUIPopupClassName::LevelResDownload, false);
}

} // namespace Palwick
