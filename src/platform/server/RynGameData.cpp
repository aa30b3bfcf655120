/*
 * Restores the player's social state from the preferences, fills the friend list and keeps the
 * count of hearts in step with a RynRecovery. The constructor loads the account, then the stored
 * object. Friends arrive asynchronously: UpdateFriends subscribes and fetches, then OnFriends
 * replaces the list, saves the account and announces it. Hearts live under a preference key of
 * their own, and a changed count or time stamp is stored here before the recovery hears of it.
 */
#include "platform/server/RynGameData.h"

#include "framework/storage/PlayerPrefsMgr.h"
#include "framework/util/JsonHelper.h"
#include "framework/util/Utils.h"
#include "platform/lives/RynRecovery.h"
#include "platform/messages/MipVeskMessenger.h"

using namespace Zeltor;

namespace {

constexpr std::string_view kGameDataKey = "RynGameData";
constexpr std::string_view kHeartsKey = "keyHearts";
// Three days in seconds, 259200.
constexpr double kFriendsLifetime = 3 * 24 * 60 * 60;

double Now()
{
    return std::floor(Calendar::UnixNow());
}

std::vector<std::string> Texts(const Json& array)
{
    std::vector<std::string> texts;
    // Entries that are not text are skipped, because AsString has no value to dereference for
    // them.
    for (const Json& item : array.Items())
        if (item.IsString()) texts.push_back(*item.AsString());
    return texts;
}

RynAccount FriendFrom(const Json& entry)
{
    RynAccount account;
    account.uid = RynAccountFB::FormatUid(JsonHelper::GetString(entry, "id"));
    account.name = JsonHelper::GetString(entry, "name");
    account.picture = JsonHelper::GetString(entry["picture"]["data"], "url");
    return account;
}

} // namespace

RynGameData::RynGameData()
{
    account.Load();

    const Json stored = JsonHelper::ToObject(PlayerPrefsMgr::GetString(kGameDataKey));
    loginRewards = JsonHelper::GetBool(stored, "loginRewards");
    reqstamp = JsonHelper::GetDouble(stored, "reqstamp");
    givestamp = JsonHelper::GetDouble(stored, "givestamp");
    sharestamp = JsonHelper::GetDouble(stored, "sharestamp");
    heartStamp = JsonHelper::GetDouble(stored, "heartStamp");
    promotions = Texts(stored["promotions"]);
    // The stamps must be read before these checks. A past stamp leaves its flag false or its list
    // empty, so yesterday's entries do not count today.
    if (!Utils::IsPastDays(sharestamp)) shareRewards = JsonHelper::GetBool(stored, "shareRewards");
    if (!Utils::IsPastDays(reqstamp)) reqs = Texts(stored["reqs"]);
    if (!Utils::IsPastDays(givestamp)) gives = Texts(stored["gives"]);
}

RynGameData* RynGameData::ShareInstance()
{
    return MipVeskMessenger::ApplicationIsQuitting() ? nullptr : &S();
}

bool RynGameData::IsLogin() const
{
    return !account.key.empty() && RynAccountFB::IsLogin();
}

bool RynGameData::IsFriendExpired() const
{
    // The limit itself counts as expired: a list fetched at 1000 is good until 260199 and expired
    // at 260200.
    return account.friends.empty() || Now() - account.timestamp >= kFriendsLifetime;
}

void RynGameData::UpdateFriends()
{
    if (!account.friends.empty()) return;
    // Subscribed before the fetch, so that even an immediate answer finds its listener.
    MipVeskMessenger::Events().eventPlatformFriends.AddOnce({this, &RynGameData::OnFriends});
    RynAccountFB::FetchFriends();
}

void RynGameData::OnFriends(const std::string& text)
{
    MipVeskMessenger::Events().eventPlatformFriends.Remove({this, &RynGameData::OnFriends});
    const Json list = JsonHelper::ToObject(text);
    // A reply without entries keeps the stored list and its timestamp, and listeners hear nothing.
    if (list.Items().empty()) return;

    account.friends.clear();
    for (const Json& entry : list.Items())
        account.friends.push_back(FriendFrom(entry));
    account.timestamp = Now();
    account.Save();
    eventFriendsUpdate(account);
}

int RynGameData::Hearts() const
{
    return PlayerPrefsMgr::GetInt(kHeartsKey);
}

void RynGameData::SetHearts(int hearts)
{
    const int stored = Hearts();
    if (hearts == stored) return;
    // A count already above kMaxTimes may stay or fall but not rise: with 8 stored and a maximum
    // of 5, a request for 10 gives 8 and one for 7 gives 7.
    hearts = std::clamp(hearts, 0, std::max(stored, RynRecovery::kMaxTimes));
    // Stored before the recovery is told: if it reports the same count back through
    // OnTimesChanged, the comparison above ends the round.
    PlayerPrefsMgr::SetInt(kHeartsKey, hearts, true);
    if (RynRecovery* recovery = RynRecovery::Find()) recovery->SetTimes(hearts);
}

void RynGameData::Connect(RynRecovery& recovery)
{
    recovery.timesDelegate = {this, &RynGameData::GetTimes};
    recovery.nextTimeStampDelegate = {this, &RynGameData::GetNextTimeStamp};
    recovery.eventTimesChanged.AddOnce({this, &RynGameData::OnTimesChanged});
    recovery.eventNextTimeStampChanged.AddOnce({this, &RynGameData::OnNextTimeStampChanged});
}

void RynGameData::OnNextTimeStampChanged(double to)
{
    // The exchange stores the new stamp and yields the old one, so an unchanged stamp stops here
    // and cannot go round in circles.
    if (std::exchange(heartStamp, to) == to) return;
    if (RynRecovery* recovery = RynRecovery::Find()) recovery->SetTimeStamp(to);
}
