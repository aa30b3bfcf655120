/*
 * Picks the test entry that fits this install, draws a variant by weight and stores it as a
 * record. AssignABTestVersion is the entry point: a stored record is only checked, and a draw
 * happens only while abVersion is empty. Saving fills abVersion even when no test fits, which is
 * what keeps the draw from being repeated.
 */
#include "player/experiments/ABTestManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "framework/diagnostics/Log.h"
#include "framework/storage/PlayerPrefsMgr.h"
#include "framework/util/JsonHelper.h"
#include "framework/util/Utils.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelSta.h"
#include "platform/services/SdkTA.h"

namespace Palwick {

namespace {

constexpr StoredText kRecord{"ABTestCacheKey"};

// The match is exact and CurrentEntry passes the code in upper case, so the configuration must
// list its codes in upper case; "*" covers every country.
bool Covers(const Json& countries, std::string_view country)
{
    return std::ranges::any_of(countries.Items(), [&](const Json& code) { return code == country || code == "*"; });
}

} // namespace

void ABTestManager::AssignABTestVersion()
{
    if (const auto record = GetABTestCacheData()) {
        // Only the record goes. abVersion stays filled, so the install is not drawn into another
        // test.
        if (!record->IsValid(Calendar::Today())) DeleteABTestCacheData();
    } else if (abVersion.Get().empty()) {
        SaveABTestCacheData(GetABTestValidData());
    }
}

std::string ABTestManager::GetABTestVersionOfABKey(std::string_view abKey)
{
    const auto record = GetABTestCacheData();
    return record && record->ABKey == abKey ? record->ABValue : "A";
}

std::optional<ABTestCacheData> ABTestManager::GetABTestCacheData()
{
    const std::string text = kRecord.Get();
    return text.empty() ? std::nullopt : std::optional(ABTestCacheData::FromJson(JsonHelper::ToObject(text)));
}

void ABTestManager::SaveABTestCacheData(const std::optional<ABTestCacheData>& record)
{
    if (record) {
        history.Set(history.Get() + "_" + record->RecordDesc);
        SdkTA::Enable(true);
        Log::i("分配新的ABTestVersion  :{}", record->ToJson().Text());
        kRecord.Set(record->ToJson().Text());
    }
    abVersion.Set(NimJni::GetAppVersion() + "." + (record ? record->IndexKey : "0.0"));
}

void ABTestManager::DeleteABTestCacheData()
{
    PlayerPrefsMgr::DeleteKey(kRecord.key, true);
}

Json ABTestManager::FindEntry(const Json& config, int buildVersion, std::string_view country, const Date& today)
{
    for (const Json& entry : config.Items()) {
        const auto expiry = Date::Parse(JsonHelper::GetString(entry, "expired"));
        // The expiry must lie after today, so the last day, on which a stored record still holds,
        // takes no new installs.
        const bool isOpen = JsonHelper::GetInt(entry, "buildVersion") == buildVersion && expiry && *expiry > today;
        // An entry without variants is passed over, so that GetABTestValidData has something to
        // draw from.
        if (isOpen && Covers(entry["boundary"]["country"], country) && !entry["value"].Items().empty()) return entry;
    }
    return {};
}

Json ABTestManager::CurrentEntry()
{
    const Ref<TextAsset> config = Resources::Load<TextAsset>("ABTestConfig");
    return FindEntry(config ? JsonHelper::ToObject(config->Bytes()) : Json(), NimJni::GetAppVersionCode(),
        ToUpper(KelSta::GetCountryCode()), Calendar::Today());
}

std::optional<ABTestCacheData> ABTestManager::GetABTestValidData()
{
    const Json entry = CurrentEntry();
    if (entry.IsNull()) return {};
    const Json::Array& variants = entry["value"].Items();
    std::vector<int> weights;
    // The weights stand in the order of the variants, so the drawn index fits both; index 0
    // becomes position 1.
    weights.reserve(variants.size());
    for (const Json& variant : variants)
        weights.push_back(JsonHelper::GetInt(variant, "weight"));
    const int drawn = Utils::RandomWeightIndex(weights);
    return ABTestCacheData::For(entry, variants[drawn], drawn + 1, Calendar::Today());
}

} // namespace Palwick
