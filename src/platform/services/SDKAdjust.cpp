/*
 * Keeps the attribution plugin's answers, so that it is asked only until it has given a usable
 * one. A change pushed by the plugin replaces the kept attribution and is then announced. The
 * network name has a store of its own, filled by its own query.
 */
#include "platform/services/SDKAdjust.h"

#include "engine/core/Strings.h"
#include "framework/util/JsonHelper.h"

using namespace Zeltor;

namespace {

SDKAdjust::Attribution ParseAttribution(const Json& object)
{
    const auto read = [&](std::string_view key) { return object.Contains(key) ? object[key].AsString() : ""; };
    return {
        .trackerToken = read("tracker_token"),
        .trackerName = read("tracker_name"),
        .network = read("network"),
        .campaign = read("campaign"),
        .adgroup = read("adgroup"),
        .creative = read("creative"),
        .clickLabel = read("click_label"),
        .adid = read("adid"),
    };
}

} // namespace

std::optional<SDKAdjust::Attribution> SDKAdjust::AdjustGetAttribution()
{
    if (!S().m_attr) {
        const std::string answer = SDKAdjust_Android::AdjustGetAttribution();
        // An answer of "{}" or shorter has no members; nothing is kept then, and the next call
        // asks again.
        if (answer.size() > std::string_view("{}").size()) S().m_attr = ParseAttribution(JsonHelper::ToObject(answer));
    }
    return S().m_attr;
}

std::string SDKAdjust::AdjustGetAttrNetwork()
{
    if (S().m_attrNetwork.empty()) S().m_attrNetwork = SDKAdjust_Android::AdjustGetAttrNetwork();
    return S().m_attrNetwork;
}

bool SDKAdjust::IsFacebookNetwork()
{
    constexpr std::array kWords = {"facebook", "instagram", "messenger", "unattributed"};
    const std::string network = ToLower(AdjustGetAttrNetwork());
    // A word may stand anywhere in the name, in either case: "Facebook Installs" matches
    // "facebook".
    return std::ranges::any_of(kWords, [&](const char* word) { return network.find(word) != network.npos; });
}

void SDKAdjust::OnAttributionChanged(std::string_view /*key*/, const Json& data)
{
    const Attribution attribution = ParseAttribution(data["data"]);
    // Stored before the event, so that a listener who calls AdjustGetAttribution gets the new
    // value.
    S().m_attr = attribution;
    S().eventAttributionChanged(attribution);
}
