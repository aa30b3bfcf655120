/*
 * Lists the other games that the plugin offers and reports what the player does with them.
 * GetMoreGames parses the plugin's JSON into items; a shown or clicked item then goes through
 * Track, and a click also goes back to the plugin as JSON. The plugin's readiness message arrives
 * separately and becomes eventReadyMore.
 */
#include "platform/services/KelCB.h"

#include "engine/core/Settings.h"
#include "framework/util/JsonHelper.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/SDKAdjust.h"

using namespace Zeltor;

namespace {

/// The plugin fills the placeholders.
constexpr const char* kTrackerAndQuery =
    "/{tracker}?campaign={campaign_macro}&adgroup={adgroup}&creative={creative}&idfa={idfa}&idfv={idfv}"
    "&gps_adid={gaid}&android_id={andid}&fire_adid={fireadid}";

void Track(const std::string& address, const KelCBItemMoreGame& item)
{
    const std::string tracker = item.adjustTracker.value_or("");
    // A game without a tracker is not reported, though a click on it still reaches the plugin.
    if (tracker.empty()) return;
    SDKAdjust::AdjustTrackUrl(address + kTrackerAndQuery, tracker, NimJni::GetAppId(), KelCBItemMoreGame::kAdgroup,
        item.adjustCreative.value_or(""));
}

} // namespace

std::vector<KelCBItemMoreGame> KelCB::GetMoreGames()
{
    if (!HasMoreGames(true)) return {};
    const Json list = JsonHelper::ToObject(KelCB_Android::GetMoreGames());
    std::vector<KelCBItemMoreGame> games;
    // Each element gets a fresh item, and null elements are left out.
    for (const Json& element : list.Items())
        if (KelCBItemMoreGame game; game.ParseJson(element)) games.push_back(std::move(game));
    return games;
}

void KelCB::OnMoreGameItemDidPresent(const KelCBItemMoreGame& item)
{
    Track(Settings::S().TextOr("addresses.impression", "https://view.attribution.example") + "/impression", item);
}

void KelCB::OnMoreGameItemDidClick(const KelCBItemMoreGame& item)
{
    Track(Settings::S().TextOr("addresses.click", "https://click.attribution.example"), item);
    OnItemDidClick(item);
}

void KelCB::OnItemDidClick(const KelCBItemMoreGame& item)
{
    KelCB_Android::OnItemDidClick(item.ToJson().Text());
}

void KelCB::OnMoreReadyMessage(const std::string& message)
{
    // Drops an empty message and a bare "{}", whose two characters just meet the limit.
    if (message.size() <= std::string_view("{}").size()) return;
    const Json counts = JsonHelper::ToObject(message);
    // A message of {"size":12,"caches":5} raises the event with 12 and 5.
    S().eventReadyMore(static_cast<uint64_t>(JsonHelper::GetLong(counts, "size")),
        static_cast<uint64_t>(JsonHelper::GetLong(counts, "caches")));
}
