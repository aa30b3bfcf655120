#include "content/art/ResMgr.h"
#include "content/catalogue/LevelManager.h"
#include "content/updates/BundleResMgr.h"
#include "content/updates/UpdateMgr.h"
#include "engine/ui/Canvas.h"
#include "framework/config/RynConst.h"
#include "framework/config/RynGameConfig.h"
#include "framework/events/EventSystem.h"
#include "framework/time/Timer.h"
#include "platform/ads/dialogs/RynUI.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/RynShare.h"
#include "player/DataManager.h"
#include "ui/loading/LoadingTransition.h"
#include "ui/popups/UIManager.h"

// What the pop-up manager does for the game as a whole: restarting it, and telling friends of it.

namespace Palwick {

namespace {

constexpr int kWinsForShareReward = 10;

bool OffersShareReward()
{
    return RynGameConfig::Current().GetShareHasReward() && DataManager::GetPlayedDayCount() > 0 &&
        DataManager::totalWinCount.Get() >= kWinsForShareReward;
}

} // namespace

void UIManager::OnCreate()
{
    SingletonComponent::OnCreate();
    EventSystem::S().Register(eUICommonMessage::RestartApp, this, &UIManager::OnRestartGame);
}

void UIManager::OnRestartGame()
{
    Timer::S().Clear();
    ResMgr::S().Clear();
    BundleResMgr::S().UnloadAssetBundle(RynConst::kABUpdateConfigs);
    UpdateMgr::S().CancelAllBundleUpdate("");
    LevelManager::S().ClearCardDataPrepareOverCallback();
    DataManager::S().ResetData();
    Scene::S().Load("loading");
}

void UIManager::ShowFBMessageShare(Ref<Node> shareButton)
{
    if (OffersShareReward()) {
        ShowPopup(eUIPopupClassName::FBMessageShare);
        return;
    }
    RynShare::Share2Messenger(shareButton ? RynUI::ToScreenRect(*shareButton) : Rect());
    NimJni::SetIsPausedByApp(true);
    RynShare::S().eventMessengerShare.AddOnce({this, &UIManager::OnShareDidFinished});
}

void UIManager::OnShareDidFinished(bool succeeded)
{
    RynShare::S().eventMessengerShare.Remove({this, &UIManager::OnShareDidFinished});
    if (!succeeded) return;
    DataManager::SetLastMessengerShareDay(Calendar::Today());
    EventSystem::S().Send(eUICommonMessage::RefreshFBMessengerIcon);
}

void UIManager::OnClickTestOpenPopButton()
{
    if (LoadingTransition* overlay = LoadingTransition::Find()) overlay->TransitionSceneAsync("game");
}

} // namespace Palwick
