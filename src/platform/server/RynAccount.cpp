/*
 * Loads and saves the player's account in two places: the profile and the friends as JSON in the
 * preferences, the key in a file of its own. `Load` also moves a key that it finds in the
 * preferences, by calling `Save`.
 */
#include "platform/server/RynAccount.h"

#include "engine/core/LogStream.h"
#include "engine/storage/Files.h"
#include "framework/storage/PlayerPrefsMgr.h"
#include "framework/util/JsonHelper.h"
#include "platform/services/KelFacebook.h"

using namespace Zeltor;

namespace {

constexpr std::string_view kAccountKey = "RynAccount";

std::string KeyFile()
{
    return Files::DataPath("account.key");
}

} // namespace

RynAccount RynAccount::Build(const Json& data)
{
    RynAccount account;
    account.uid = JsonHelper::GetString(data, "uid");
    account.name = JsonHelper::GetString(data, "name");
    account.picture = JsonHelper::GetString(data, "picture");
    return account;
}

Json RynAccount::ToJson() const
{
    return Json::MakeObject({{"uid", uid}, {"name", name}, {"picture", picture}});
}

std::string RynAccountFB::FormatUid(const std::string& userId)
{
    // The id "123" becomes "123@facebook".
    return userId + std::string(kPlatformId);
}

bool RynAccountFB::IsLogin()
{
    return KelFacebook::IsLogin();
}

void RynAccountFB::FetchFriends()
{
    KelFacebook::FetchFriends(0, R"({"fields":"id,name,picture"})");
}

void RynAccountFB::Load()
{
    const Json stored = JsonHelper::ToObject(PlayerPrefsMgr::GetString(kAccountKey));
    *this = {Build(stored)};
    timestamp = JsonHelper::GetDouble(stored, "timestamp");
    for (const Json& entry : stored["friends"].Items())
        friends.push_back(Build(entry));

    // A key that has come in with the preferences is moved out of them.
    key = JsonHelper::GetString(stored, "key");
    // Comes last because `Save` writes the whole account: run before the time stamp and the
    // friends are read, it would store a record without them.
    Guarded([this] {
        if (key.empty())
            key = Files::Read(KeyFile()).value_or("");
        else
            Save();
    });
}

void RynAccountFB::Save() const
{
    // Written before the preference, which may still hold the key, is replaced. An empty key
    // leaves an existing file as it is.
    if (!key.empty()) Files::Write(KeyFile(), key, Files::Access::OwnerOnly);

    Json stored = ToJson();
    stored.Set("timestamp", timestamp);
    Json list;
    for (const RynAccount& account : friends)
        list.Append(account.ToJson());
    // Without friends the member is left out, and `Load` then adds none.
    if (!friends.empty()) stored.Set("friends", list);
    PlayerPrefsMgr::SetString(kAccountKey, stored.Text(), false);
    PlayerPrefsMgr::Save();
}
