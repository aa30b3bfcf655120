/*
 * Takes the game scene from bare nodes to a playable library. OnCreate starts the platform's
 * services if they are not up yet, then loads the player's data and logs the analytics in. OnStart
 * connects the advertising events, starts the tasks and workers, and hands over to EnterGame. That
 * routine prepares the feed, the data and the screens in turn, moving the loading bar between the
 * steps.
 */
#include "app/scenes/Inits.h"

#include "content/catalogue/LevelManager.h"
#include "content/feed/CardPickVersionBManager.h"
#include "daily/tasks/TasksMgr.h"
#include "engine/core/Device.h"
#include "engine/core/Json.h"
#include "framework/diagnostics/CalculateFPS.h"
#include "framework/workers/WorkerDispatcher.h"
#include "platform/bridge/NimJni.h"
#include "platform/bridge/Platform.h"
#include "platform/records/RynAdjust.h"
#include "platform/records/RynStaRecord.h"
#include "platform/services/KelCloud.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "player/analytics/TAData.h"
#include "player/experiments/ABTestManager.h"
#include "ui/loading/LoadingTransition.h"
#include "ui/screens/ScreenManager.h"

namespace Palwick {

namespace {

using AdType = KelAd::AdType;
using OptionalText = KelAd::OptionalText;

constexpr StoredInt kIsNewUser{"IS_NEW_USERS"};

/// Only a newcomer's device is described.
std::string DeviceDescription()
{
    // Totals of 0 and 1 still count as a newcomer; from the second win on, the description is
    // empty.
    if (DataManager::totalWinCount.Get() > 1) return {};
    return Json::MakeObject({{"os_info", Device::S().operatingSystem}, {"os_type", Device::S().model}}).Text();
}

void StartPlatform()
{
    Platform::Init();
    NimJni::DoInitSdk();
    NimJni::CacheStartInterstitial();
    if (!KelSta::IsStarted()) {
        // The variant must be assigned before KelSta starts, because its number is passed to Start
        // below.
        ABTestManager::AssignABTestVersion();
        kIsNewUser.Set(1);
        const std::string key = Platform::ApplicationKey();
        KelSta::Start(key, NimJni::GetDeviceId(), ABTestManager::abVersion.Get(), "", DeviceDescription());
        KelCloud::Start(key);
    }
    RynAdjust::Launch();
}

void OnAdClick(AdType type, const OptionalText&, const OptionalText&)
{
    if (type == AdType::Interstitial) RynStaRecord::OnEventAdClick(KelSta::AdType::Interstitial);
}

// The type is ignored: whatever ad gave the reward, it is recorded as a rewarded video.
void OnAdReward(AdType, const OptionalText&, const OptionalText&)
{
    RynStaRecord::OnEventAdRewarded(KelSta::AdType::Rewardedvideo);
}

void OnAdPresent(AdType type, const OptionalText&, const OptionalText&)
{
    constexpr std::pair<AdType, KelSta::AdType> kRecordedAs[] = {
        {AdType::Banner, KelSta::AdType::Banner},
        {AdType::Bbanner, KelSta::AdType::Bbanner},
        {AdType::Interstitial, KelSta::AdType::Interstitial},
        {AdType::RewardedVideo, KelSta::AdType::Rewardedvideo},
        {AdType::Native, KelSta::AdType::Native},
    };
    // A type that is not in the table is not recorded.
    for (const auto& [presented, recorded] : kRecordedAs)
        if (presented == type) RynStaRecord::OnEventAdPresent(recorded);
}

void SetBar(float value)
{
    // The overlay may be absent, and then the progress is simply dropped.
    if (LoadingTransition* overlay = LoadingTransition::Find()) overlay->SetSliderProgress(value);
}

} // namespace

void Inits::OnCreate()
{
    // The platform outlasts the scene, so a later entry skips the start and at most reports the
    // current variant again, and not during a first launch.
    if (!Platform::IsInited())
        StartPlatform();
    else if (KelSta::IsStarted() && !DataManager::IsFirstLaunch())
        KelSta::SetABVersionByCloud(ABTestManager::abVersion.Get());
    if (NimJni::IsTestOn("fps")) GetNode().Get<CalculateFPS>().drawOnGUI = true;

    // The player's data is loaded between the two analytics steps, and the launch event goes out
    // only after the login.
    TAData::Prepare();
    DataManager::S().InitData();
    TAData::Init();
    DataManager::S().GetTAData().Login();
    TAData::Event::app_launch(true);
}

void Inits::OnStart()
{
    // The handlers are free functions that hold no pointer to this component, so they do not
    // depend on its lifetime.
    KelAd::S().eventClick.AddOnce(&OnAdClick);
    KelAd::S().eventReward.AddOnce(&OnAdReward);
    KelAd::S().eventPresent.AddOnce(&OnAdPresent);
    TasksMgr::S().StartTasks();
    WorkerDispatcher::S().Init();
    StartRoutine(EnterGame());
}

void Inits::OnPause(bool isPaused)
{
    // Only the return from a pause counts as opening the app, not the pause itself.
    if (!isPaused) RynStaRecord::OnEventAppOpen();
}

Routine Inits::EnterGame()
{
    // The work below blocks the main thread, so the routine yields around each change of the bar
    // to let it be drawn. Without the waits the bar would seem to jump straight to the end.
    co_await EndOfFrame();
    SetBar(0.8f);
    co_await EndOfFrame();

    CardPickVersionBManager::S().Init();
    DataManager::S().RefreshData();
    GameManager::S().InitGameScene();
    co_await Seconds(0.2f);
    SetBar(0.9f);
    co_await EndOfFrame();

    // The screens come up only after the feed, the player's data and the game manager have been
    // prepared above.
    ScreenManager::S().StartShowScreen();
    co_await Seconds(0.2f);
    SetBar(0.95f);
    co_await NextFrame();

    LevelManager::S().ResetLevels();
    SetBar(1);
    co_await Seconds(0.5f);

    // After a level has just been played, the overlay is not hidden here; this branch only asks
    // for the picture's icon to be saved again.
    if (GameManager::S().HasJustPlayLevel())
        GameManager::S().TryReSaveJustPlayLevelIcon();
    else if (LoadingTransition* overlay = LoadingTransition::Find())
        overlay->ShowLoading(false);
}

} // namespace Palwick
