/*
 * Keeps long-term statistics in stored values and obtains the account id that the analytics log in
 * with. LoadAccountId uses a stored id, else one the plugin already has, else waits for the
 * plugin's event; a new id passes through SetTaData, which stores it and logs in. LevelBegin and
 * LevelEnd report a picture under a shared running number.
 */
#include "player/analytics/Player.h"

#include "content/level/LevelInfo.h"
#include "engine/core/Strings.h"
#include "framework/storage/PlayerPrefsMgr.h"
#include "platform/services/KelGamePlugin.h"
#include "player/DataManager.h"
#include "player/analytics/TAData.h"
#include "player/analytics/Tally.h"

namespace Palwick {

namespace {

constexpr std::string_view kEnterLevelId = "enter_level_id";
constexpr StoredList kCategoryCounts{"QV_PLAYER_category_count", ',', Storage::BackedUp};

} // namespace

StoredInt Player::AllHintCount()
{
    return {"QV_PLAYER_all_hint_count", DataManager::S().GetCurrencyCount(ConstData::eCurrencyId::Hint)};
}

void Player::OnNewDay()
{
    play_days.Add();
    crown_super_num.Set(0);
}

void Player::FlushSessionTime()
{
    // Adds up no time itself; it only has the preferences saved. DataManager decides when.
    PlayerPrefsMgr::Save();
}

void Player::LoadAccountId()
{
    if (!account_id.Get().empty()) return TAData::Login(account_id.Get());
    const std::string accountId = KelGamePlugin::GetAccountId();
    if (accountId.empty())
        KelGamePlugin::S().eventAccountId.AddOnce({this, &Player::AccountIdCallback});
    else
        SetTaData(accountId);
}

void Player::Reset()
{
    // Must name the same object and method as the AddOnce in LoadAccountId to find that callback.
    KelGamePlugin::S().eventAccountId.Remove({this, &Player::AccountIdCallback});
}

void Player::ClickCategory(const std::string& category)
{
    Tally<std::string> clicks;
    for (const std::string& item : kCategoryCounts.Get()) {
        const auto parts = Split(item, '_');
        // An entry that is not a name and a whole number is skipped, and is gone from the store
        // after the Set below.
        if (const auto count = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt) clicks[parts[0]] = *count;
    }
    // A click on "animal" turns "animal_3" into "animal_4". A count at the top of its range stays
    // there instead of overflowing.
    clicks[category] = SaturatingAdd(clicks[category], 1);

    std::vector<std::string> items;
    items.reserve(clicks.keys.size());
    for (const std::string& name : clicks.keys)
        items.push_back(name + "_" + std::to_string(clicks[name]));
    kCategoryCounts.Set(items);
}

std::string Player::GetClickCategoryCount()
{
    return StoredText{kCategoryCounts.key}.Get();
}

int Player::CreateEnterLevelId()
{
    StoredInt{Key(kEnterLevelId)}.Add();
    return GetEnterLevelId();
}

int Player::GetEnterLevelId()
{
    // Returns the number that CreateEnterLevelId stored last, which ties a finish to its start; 1
    // stands in while none is stored.
    return StoredInt{Key(kEnterLevelId), 1}.Get();
}

void Player::LevelBegin(const LevelInfoPtr& level)
{
    if (level) TAData::Event::game_start(CreateEnterLevelId());
}

void Player::LevelEnd(const LevelInfoPtr& level)
{
    if (level && level->FileData()) TAData::Event::game_finish(GetEnterLevelId(), level->completed);
}

void Player::SetTaData(const std::string& accountId)
{
    // Stored first, so that TAData's Login finds an id at later starts and does not ask again.
    account_id.Set(accountId);
    TAData::Login(accountId);
}

void Player::AccountIdCallback(const std::string& accountId)
{
    Reset();
    SetTaData(accountId);
}

} // namespace Palwick
