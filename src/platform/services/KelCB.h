#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/bridge/NativeClass.h"
#include "platform/services/KelCBItemMoreGame.h"

class KelCB_Android {
    static constexpr NativeClass kNative = NativeClasses::kPromotion;

public:
    static void CacheBanner() { kNative.Call("cacheBanner"); }
    static void CacheMoreGames() { kNative.Call("cacheMore"); }
    static bool HasMoreGames(bool cached) { return kNative.Call<bool>("hasMore", cached); }

protected:
    static std::string GetMoreGames() { return kNative.Call<std::string>("getMoreGames"); }
    static void OnItemDidClick(std::string_view item) { kNative.Call("onMoreItemDidClick", item); }
};

/// Cross-promotion: the list of the maker's other games.
class KelCB : public KelCB_Android, public Engine::Service<KelCB> {
public:
    /// Empty until the list is loaded.
    static std::vector<KelCBItemMoreGame> GetMoreGames();

    static void OnMoreGameItemDidPresent(const KelCBItemMoreGame& item);
    static void OnMoreGameItemDidClick(const KelCBItemMoreGame& item);
    /// Opens the game's store page without telling the attribution service.
    static void OnItemDidClick(const KelCBItemMoreGame& item);

    /// The receiver's part.
    static void OnMoreReadyMessage(const std::string& message);

    /// How many games the list has, and how many of those have their images.
    Engine::Event<uint64_t, uint64_t> eventReadyMore;
};
