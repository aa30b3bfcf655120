/*
 * Runs two guarded steps: the platform services start unless they are already up, and the server
 * objects are built unless the node "Global" exists.
 */
#include "app/scenes/RynInit.h"

#include "app/scenes/Loading.h"
#include "engine/scene/Scene.h"
#include "platform/bridge/NimJni.h"
#include "platform/bridge/Platform.h"
#include "platform/lives/RynRecovery.h"
#include "platform/lives/RynTimerMgr.h"
#include "platform/server/Network.h"
#include "platform/server/RynGameData.h"
#include "platform/server/RynIServer.h"
#include "platform/server/RynMailData.h"
#include "platform/services/KelSta.h"

namespace Palwick {

void RynInit::OnCreate()
{
    if (!Platform::IsInited()) {
        Platform::Init();
        NimJni::CacheStartInterstitial();
        KelSta::Start(Platform::ApplicationKey());
    }
    if (Scene::S().FindNode("Global")) return;

    Node& global = BuildGlobal();
    global.Add<Network>();
    global.Add<RynTimerMgr>();
    global.Add<RynIServer>();
    RynGameData& social = RynGameData::S();
    // The recovery component is handed over before the login check, so it is connected even when
    // nobody is logged in and the inbox and friends are skipped.
    social.Connect(global.Add<RynRecovery>());
    if (!social.IsLogin()) return;
    RynMailData::S().ReadMail();
    if (social.IsFriendExpired()) social.UpdateFriends();
}

} // namespace Palwick
