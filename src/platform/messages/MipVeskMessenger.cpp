/*
 * Takes the messages of the native plugin and spreads them over the program. Attaching the
 * component registers `Receive`, which looks the name up in three tables: the handlers of this
 * file, which convert a payload or call a facade, and the two tables of `MessageRoutes`. The
 * lookups do not exclude each other, so one message can reach a handler, the ads facade and an
 * event, in that order.
 */
#include "platform/messages/MipVeskMessenger.h"

#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/native/Native.h"
#include "framework/diagnostics/Log.h"
#include "framework/util/JsonHelper.h"
#include "platform/messages/MessageRoutes.h"
#include "platform/services/KelABTest.h"
#include "platform/services/KelCB.h"
#include "platform/services/KelGamePlugin.h"
#include "platform/services/SDKAdjust.h"

using namespace Zeltor;

namespace {

using Payload = const std::string&;

MessengerEvents& Events()
{
    return MipVeskMessenger::Events();
}

/// Nothing for "{}", and for whatever is no JSON object.
std::optional<Json> ObjectIn(Payload payload)
{
    Json object = JsonHelper::ToObject(payload);
    // The comparison is with the exact text, so that an empty answer raises no event with missing
    // members.
    if (!object.IsObject() || payload == "{}") return std::nullopt;
    return object;
}

// "1" reports an earned reward and "2" reports nothing; whatever else comes, an empty text
// included, counts as not earned.
void VideoDismiss(Payload payload)
{
    constexpr std::string_view kUndecided = "2";
    if (payload != kUndecided) Events().eventRewardedVideoResult(payload == "1");
}

void SystemAlertDidDismiss(Payload payload)
{
    if (const auto alert = ObjectIn(payload))
        Events().eventSystemAlert((*alert)["tag"].AsString(), (*alert)["button"].AsString());
}

void OnShowPreAtt(Payload payload)
{
    if (const auto prompt = ObjectIn(payload))
        Events().eventShowPreAtt(
            JsonHelper::GetBool(*prompt, "privacypolicy_on"), JsonHelper::GetFloat(*prompt, "delay_time"));
}

void OnFirebaseRemoteConfig(Payload payload)
{
    // Text other than these two raises nothing, so listeners never take a malformed answer for a
    // failure.
    if (payload == "1" || payload == "0") Events().eventFirebaseRemoteConfig(payload == "1");
}

void OnFirebaseDynamicLink(Payload payload)
{
    const Json link = JsonHelper::ToObject(payload);
    // Both members must be present, or the link is dropped before the number is turned into a
    // match type.
    if (!link.Contains("matchType") || !link.Contains("url")) return;
    const auto matchType = static_cast<KelFirebase::MatchType>(JsonHelper::GetInt(link, "matchType"));
    Events().eventFirebaseDynamicLink(matchType, link["url"].AsString());
}

void AddTapjoyCurrency(Payload payload)
{
    // Listeners are counted first, so that currency which nobody would receive leaves a trace in
    // the log. A payload that is no number is dropped without one.
    if (Events().eventTapjoyAddCurrency.Count() == 0)
        Log::e("addTapjoyCurrency is missing!");
    else if (const std::optional<int> amount = ParseInt(payload))
        Events().eventTapjoyAddCurrency(*amount);
}

void OnDataDidChange(Payload payload)
{
    const Json change = JsonHelper::ToObject(payload);
    const std::string key = JsonHelper::GetString(change, "key");
    // The keys differ, so at most one of the three calls runs. The first two get the whole change,
    // the last only its "data".
    if (key == "ab_code") KelABTest::OnABDataDidChange(key, change);
    if (key == "attribution") SDKAdjust::OnAttributionChanged(key, change);
    if (key == "account_id") KelGamePlugin::OnAccountIdChanged(JsonHelper::GetString(change, "data"));
}

struct Handler {
    std::string_view message;
    void (*handle)(Payload);
};

constexpr Handler kHandlers[] = {
    {"videoDismiss", &VideoDismiss},
    {"systemAlertDidDismiss", &SystemAlertDidDismiss},
    {"onShowPreAtt", &OnShowPreAtt},
    {"onFirebaseRemoteConfig", &OnFirebaseRemoteConfig},
    {"onFirebaseDynamicLink", &OnFirebaseDynamicLink},
    {"addTapjoyCurrency", &AddTapjoyCurrency},
    {"onDataDidChange", &OnDataDidChange},
    {"moreDidRefresh", &KelCB::OnMoreReadyMessage},
    {"onQueryNotificatonSetting", [](Payload payload) { Events().eventQueryNotificatonSetting(payload == "true"); }},
    {"onCountryVersion", [](Payload payload) { Events().eventCountryVersion(payload == "true"); }},
    {"onSplashAdFinished", [](Payload) { KelAd::OnAdFinishedMessage(KelAd::AdType::Splash); }},
    {"onAppQuit", [](Payload) { App().Quit(); }},
};

// Works for any table whose rows have a `message`. The pointer leads into the table itself, and is
// null when no row matches.
template <class Row, size_t count>
const Row* RowFor(const Row (&table)[count], std::string_view message)
{
    const Row* row = std::ranges::find(table, message, &Row::message);
    return row == std::end(table) ? nullptr : row;
}

} // namespace

bool MipVeskMessenger::ApplicationIsQuitting()
{
    return App().IsQuitting();
}

void MipVeskMessenger::Receive(const std::string& message, const std::string& payload)
{
    const auto* handler = RowFor(kHandlers, message);
    const auto* toAds = RowFor(MessageRoutes::kToAds, message);
    const auto* toEvent = RowFor(MessageRoutes::kToEvents, message);

    // For onInterstitialShown there is no handler: the facade gets the payload first, then the
    // listeners of `eventInterstitialShown`.
    if (handler) handler->handle(payload);
    if (toAds) toAds->handle(toAds->adType, payload);
    if (toEvent) (Events().*toEvent->event)(payload);
    // Without the payload, which may be a login's token.
    if (!handler && !toAds && !toEvent) Log::w("Unknown native message {}", message);
}

void MipVeskMessenger::OnAttach()
{
    Native::S().SetReceiver(kNodeName, {this, &MipVeskMessenger::Receive});
}
