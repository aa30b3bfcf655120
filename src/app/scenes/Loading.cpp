/*
 * Leads from launch to the scene "game" in a chain where each step starts the next: a short wait,
 * consent if needed, the choice of a variant, the tables, and the change of scene. The loading
 * overlay and the node "Global" are made first and outlive this scene.
 */
#include "app/scenes/Loading.h"

#include "engine/ui/Views.h"
#include "framework/config/RynGameConfig.h"
#include "framework/diagnostics/CrashReporter.h"
#include "platform/ads/KelAd.h"
#include "platform/bridge/Platform.h"
#include "platform/services/KelGamePlugin.h"
#include "player/DataManager.h"
#include "ui/loading/LoadingTransition.h"

namespace Palwick {

namespace {

constexpr float kFirstLaunchWait = 2;
constexpr float kLaunchWait = 0.3f;

} // namespace

Node& BuildGlobal()
{
    Node& global = View().Named("Global").With<RynGameConfig>().With<CrashReporter>().BuildRoot();
    global.KeepAcrossScenes();
    return global;
}

void Loading::OnCreate()
{
    Platform::VeskMessenger();
    // An overlay kept from an earlier pass is shown again rather than built twice. The same goes
    // for "Global" below.
    if (LoadingTransition* overlay = LoadingTransition::Find())
        overlay->ShowUI();
    else
        Make<LoadingTransition>().BuildRoot().KeepAcrossScenes();
    if (!Scene::S().FindNode("Global")) BuildGlobal();
}

void Loading::OnStart()
{
    KelGamePlugin::SendGameState("launch");
    StartRoutine(WaitThenAskForConsent());
}

Routine Loading::WaitThenAskForConsent()
{
    const float wait = DataManager::IsFirstLaunch() ? kFirstLaunchWait : kLaunchWait;
    co_await Seconds(wait);
    if (KelAd::NeedConsent()) {
        // Connected before the dialog is shown, so that even an immediate dismissal is heard.
        KelAd::S().eventConsentDimiss.Add(this, &Loading::OnConsentDismissed);
        KelAd::ShowConsent();
    } else {
        ChooseVariant();
    }
}

// Disconnects itself first, so a later dismissal cannot run the rest of the chain again.
void Loading::OnConsentDismissed(bool /*isGiven*/)
{
    // The answer matters to the ads alone; the game goes on either way.
    KelAd::S().eventConsentDimiss.Remove({this, &Loading::OnConsentDismissed});
    ChooseVariant();
}

void Loading::ChooseVariant()
{
    LoadingTransition::Find()->TryShowABTestChoosePart({this, &Loading::ReadTables});
}

void Loading::ReadTables()
{
    // The overlay is looked up when the tables are ready, so the callback holds no pointer to this
    // component.
    DataManager::S().ReadConfigAssets([] { LoadingTransition::Find()->TransitionSceneAsync("game"); });
}

} // namespace Palwick
