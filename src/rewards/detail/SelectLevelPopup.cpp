/*
 * Shows one picture in its frame, loads its level on opening and replays how it was coloured.
 * OnShowing clears the last picture and starts the load; OnShowAnimOver brings in the buttons and
 * starts FirstReplay, which waits for m_bPictureOk from ShowPicture. The message that a replay has
 * ended puts the Replay button back and, while the export is filming, completes the video.
 * OnHiding cancels a pending load, leaves the event and stops the routines that the opening set
 * going.
 */
#include "rewards/detail/SelectLevelPopup.h"

#include "content/art/ResMgr.h"
#include "content/level/LevelInfo.h"
#include "content/loading/LoadManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/events/EventSystem.h"
#include "framework/util/Utils.h"
#include "play/capture/ScreenshotManager.h"
#include "play/controller/GameManager.h"
#include "play/screen/ResultPicture.h"
#include "player/DataManager.h"
#include "rewards/bag/BagArt.h"
#include "rewards/complete/PictureExport.h"
#include "ui/kit/Rewards.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr float kPopTime = 0.3f;
/// The picture is shown as it is for this long before its first replay.
constexpr float kAdmireTime = 2;

/// The buttons of the row that a picture offers; its row places them.
struct RowOffer {
    bool restart = false;
    bool remove = false;
    bool savePicture = false;
    bool saveVideo = false;
};

// An unfinished picture can be restarted or deleted only while it is being played. A finished
// challenge level without file data, for instance, offers nothing but the saving of the picture.
RowOffer OfferFor(const LevelInfo& picture)
{
    const bool isChallenge = picture.configData.IsChallengeLevel();
    if (!picture.completed) {
        const bool canStartAgain = !isChallenge && GameManager::S().IsLevelPlaying(picture);
        return {.restart = canStartAgain, .remove = canStartAgain};
    }
    // A video is replayed from the level file.
    const bool canFilm = Utils::IsVideoRecordingSupported() && picture.FileData();
    return {.restart = !isChallenge, .remove = !isChallenge, .savePicture = true, .saveVideo = canFilm};
}

} // namespace

SelectLevelPopup::SelectLevelPopup() : Popup({.animType = AnimType::Fade}) {}

void SelectLevelPopup::Initialize()
{
    Popup::Initialize();
    // The progress bar takes the same place as the row of buttons, so the export also gets the
    // means to hide and show that row.
    m_export->Initialize({
        .picture = m_picture,
        .progress = m_saveVideoBar,
        .notice = m_notification,
        .showButtons = {this, &SelectLevelPopup::ShowRowOfButtons},
    });
}

void SelectLevelPopup::OnShowing(const Args& inData)
{
    m_levelInfo = inData.Get<LevelInfoPtr>(0);
    // Cleared before the load starts, for ShowPicture may set it again before this method returns.
    m_bPictureOk = false;
    m_picture->Reset();
    m_imageFrame->SetTexture({});
    ShowRowOfButtons(false);
    ShowReplayButton(ReplayButton::None);
    m_buttonContinue->SetActive(false);
    m_buttonShare->SetActive(false);
    // An unfinished picture that is not being played has no button to offer, so it gets no card
    // either.
    m_actionsCard->SetActive(m_levelInfo->completed || GameManager::S().IsLevelPlaying(m_levelInfo));

    m_nLoadID = LoadManager::S().LoadLevel(m_levelInfo, {this, &SelectLevelPopup::OnLoadFinished});
    m_loadingIndicator->SetActive(m_nLoadID != 0);
    // An id of 0 means that there is no load to wait for, and OnLoadFinished is not relied on.
    if (m_nLoadID == 0) ShowPicture();

    EventSystem::S().Register(
        eGameMessage::LevelPlayRecordingCompleted, this, &SelectLevelPopup::recvLevelPlayRecordingCompleted);
    OnChangeBackground();
}

void SelectLevelPopup::OnShowAnimOver()
{
    ShowButtons();
    StartRoutine(FirstReplay());
}

void SelectLevelPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    // The exchange clears the id, so the same load is not cancelled twice.
    if (const int pending = std::exchange(m_nLoadID, 0)) LoadManager::S().Cancel(m_levelInfo->UniqueName(), pending);
    m_picture->Reset();
    EventSystem::S().UnRegister(
        eGameMessage::LevelPlayRecordingCompleted, this, &SelectLevelPopup::recvLevelPlayRecordingCompleted);
    ScreenshotManager::S().ShowImageLogo(true);
    StopRoutines();
}

void SelectLevelPopup::OnLoadFinished(const LevelInfoPtr&, bool isSuccess)
{
    // The load is over, so OnHiding must find nothing left to cancel.
    m_nLoadID = 0;
    m_loadingIndicator->SetActive(false);
    // After a failure m_bPictureOk stays false, and FirstReplay waits on until StopRoutines ends
    // it.
    if (!isSuccess) return;
    ShowPicture();
    // Only now can there be a video.
    if (GetState() == State::Shown) ShowRowOfButtons(true);
}

void SelectLevelPopup::ShowPicture()
{
    ResolveLayout(GetNode());
    m_picture->Present(m_levelInfo);
    // Without a selected frame the texture stays empty, as OnShowing left it.
    if (const BagItem* frame = DataManager::S().GetSelectedBagFrame())
        ShowFrame(*m_imageFrame, ResMgr::S().GetGameFrame(frame->AssetsName()), frame->index);
    // Set last, since it lets FirstReplay go on.
    m_bPictureOk = true;
}

void SelectLevelPopup::OnChangeBackground()
{
    m_background->LoadSelected();
}

void SelectLevelPopup::ShowButtons()
{
    // The states are set first, because the loop below pops in only what is active. A finished
    // picture gets Share after 0.2 s, Restart after 0.6 s and the saving of a video last, after 1
    // s.
    ShowRowOfButtons(true);
    m_buttonShare->SetActive(m_levelInfo->completed);
    m_buttonContinue->SetActive(!m_levelInfo->completed && GameManager::S().IsLevelPlaying(m_levelInfo));

    const std::pair<Ref<Node>, float> delays[] = {{m_buttonContinue, 0.2f}, {m_buttonShare, 0.2f},
        {m_buttonRestart, 0.6f}, {m_buttonDelete, 0.8f}, {m_buttonSavePicture, 0.8f}, {m_buttonSaveVideo, 1.0f}};
    for (const auto& [button, delay] : delays)
        if (button->IsActive()) PopIn(button, kPopTime, delay);
}

void SelectLevelPopup::ShowRowOfButtons(bool isShown)
{
    // An empty offer hides all four buttons; Share and Continue are not touched here.
    const RowOffer offer = isShown ? OfferFor(*m_levelInfo) : RowOffer{};
    m_buttonRestart->SetActive(offer.restart);
    m_buttonDelete->SetActive(offer.remove);
    m_buttonSavePicture->SetActive(offer.savePicture);
    m_buttonSaveVideo->SetActive(offer.saveVideo);
}

void SelectLevelPopup::ShowReplayButton(ReplayButton button)
{
    m_buttonReplay->SetActive(button == ReplayButton::Replay);
    m_buttonSkip->SetActive(button == ReplayButton::Skip);
}

Routine SelectLevelPopup::FirstReplay()
{
    while (!m_bPictureOk)
        co_await NextFrame();
    // Only a finished picture is checked for coloured regions; an unfinished one just needs its
    // file data.
    const bool hasNothingToReplay = m_levelInfo->completed && m_levelInfo->SaveData().coloredRegions.InOrder().empty();
    if (hasNothingToReplay || !m_levelInfo->FileData()) co_return;
    co_await Seconds(kAdmireTime);
    Replay();
}

void SelectLevelPopup::Replay()
{
    // Neither corner button shows until the picture calls back, and then it is Skip.
    ShowReplayButton(ReplayButton::None);
    m_picture->ReplayOverArt({this, [this] { ShowReplayButton(ReplayButton::Skip); }});
}

void SelectLevelPopup::EndReplay()
{
    m_picture->EndReplay();
    ShowReplayButton(ReplayButton::Replay);
}

void SelectLevelPopup::recvLevelPlayRecordingCompleted()
{
    // This also runs when a replay ends by itself, to change Skip back to Replay.
    EndReplay();
    if (m_export->IsFilming()) m_export->FinishVideo();
}

void SelectLevelPopup::DoSaveVideo()
{
    // The end of a first replay that is still to come would be taken for the end of the video.
    StopRoutines();
    // A replay already under way must be over before filming starts, for the same reason.
    EndReplay();
    m_export->SaveVideo(m_levelInfo);
}

void SelectLevelPopup::Confirm(bool isDeleting)
{
    UIManager::S().ShowPopup(
        eUIPopupClassName::DeleteConfirm, {isDeleting}, {this, &SelectLevelPopup::OnConfirmClosed});
}

void SelectLevelPopup::OnConfirmClosed(bool cancelled, const Args& outData)
{
    const auto action = outData.GetOr<std::string>(0);
    // Any other action goes to the opener as it came. Deleting also unloads the levels, while a
    // restart leaves them loaded.
    if (cancelled || action == "cancel") return;
    CloseWithAction(action);
    if (action == "delete") LoadManager::S().UnloadAllLoadedLevels();
}

void SelectLevelPopup::OnClickClose()
{
    // Nothing will be played after this, so the levels are dropped; Continue closes without doing
    // so.
    LoadManager::S().UnloadAllLoadedLevels();
    Hide(true);
}

} // namespace Palwick
