/*
 * Answers questions about the game's settings by asking the remote ones at each call, with a
 * built-in default for when they have no value. Lists and quotas arrive as text and are parsed by
 * SettingTexts. The object is reached through a shared slot that OnCreate fills, so Current throws
 * before that.
 */
#include "framework/config/RynGameConfig.h"

#include "engine/core/Error.h"
#include "framework/singletons/InstanceSlot.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/SDKAdjust.h"

using namespace Zeltor;

namespace {

constexpr int kAlways = 100;

constexpr std::string_view kDefaultCategories = "1,2,4,8,16,32,64,128,256,1024";

constexpr std::string_view kDefaultQuotas = "1:[3,1,1,1],[2,2,1,1],[2,1,1,2],[3,1,1,1]_"
                                            "2:[1,3,1,1],[2,2,1,1],[1,2,1,2],[3,1,1,1]_"
                                            "3:[1,1,3,1],[1,1,2,2],[2,1,2,1],[3,1,1,1]_"
                                            "4:[1,1,1,3],[1,1,2,2],[2,1,1,2],[3,1,1,1]";

} // namespace

RynGameConfig& RynGameConfig::Current()
{
    RynGameConfig* current = Find();
    if (!current) throw Error("InvalidOperation", "the scene has no RynGameConfig");
    return *current;
}

RynGameConfig* RynGameConfig::Find()
{
    return InstanceSlot<RynGameConfig>::S().instance.Get();
}

int RynGameConfig::GetRateInStoreProb() const
{
    // Organic players get 100 without any setting being read.
    if (SDKAdjust::IsOrganic()) return kAlways;
    const auto ofCountry =
        SettingTexts::CountryPercentage(Text("69_RateInStoreCountry", "[]"), NimJni::GetCountryCode());
    // A percentage for the player's country wins over the general one. Its presence is what is
    // tested, so a country set to 0 stays at 0.
    return ofCountry ? *ofCountry : Remote::GetInt("69_RateInStoreProb", kAlways);
}

int RynGameConfig::GetRate5StarInStoreProb() const
{
    return SDKAdjust::IsOrganic() ? kAlways : Remote::GetInt("69_RateIn5StarStoreProb", kAlways);
}

bool RynGameConfig::NotificationSettingIsOpen() const
{
    // The local test is only the fallback, though it is looked up on every call.
    return Remote::GetGameFunctionSettingBool("NotificationSettingIsOpen", NimJni::IsTestOn("NotificationSettingTest"));
}

std::vector<int> RynGameConfig::LibraryShowCategoryTypes() const
{
    return SettingTexts::Categories(Text("LibraryShowCategoryTypes", kDefaultCategories));
}

std::optional<SettingTexts::PickQuotas> RynGameConfig::CardPickT1PickNums() const
{
    // The number of types is read afresh along with the text, so the two are parsed together.
    return SettingTexts::Quotas(Text("CardPickT1PickNums", kDefaultQuotas), CardPickT1TypeNum());
}

void RynGameConfig::OnCreate()
{
    // A later instance takes the place of an earlier one in the slot.
    InstanceSlot<RynGameConfig>::S().instance = this;
}
