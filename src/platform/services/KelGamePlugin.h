#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/bridge/NativeClass.h"

class KelGamePlugin_Android {
    static constexpr NativeClass kNative = NativeClasses::kGame;

public:
    /// "" until the plugin has one; `eventAccountId` then brings it.
    static std::string GetAccountId() { return kNative.Call<std::string>("getAccountId"); }
    static void SendGameState(std::string_view state) { kNative.Call("onGameEvent", state); }
    static void OnPlayLevel(int levelId, int winCount, std::string_view extra)
    {
        kNative.Call("onPlayLevel", levelId, winCount, extra);
    }
    static void OnExitLevel(int levelId, int winCount, std::string_view extra)
    {
        kNative.Call("onExitLevel", levelId, winCount, extra);
    }
    static void OnLevelEnd(int levelId, bool passed, int winCount, std::string_view extra)
    {
        kNative.Call("onLevelEnd", levelId, passed, winCount, extra);
    }
    static void OnUserLevel(int userLevel) { kNative.Call("onUserLevel", userLevel); }
};

/// The game plugin: the account id, and reports of the player's way through the game.
class KelGamePlugin : public KelGamePlugin_Android, public Engine::Service<KelGamePlugin> {
public:
    /// The receiver's part.
    static void OnAccountIdChanged(const std::string& accountId) { S().eventAccountId(accountId); }

    Engine::Event<const std::string&> eventAccountId;
};
