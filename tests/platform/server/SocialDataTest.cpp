#include "engine/core/Calendar.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "framework/storage/PlayerPrefsMgr.h"
#include "platform/server/RynGameData.h"
#include "platform/server/RynMailData.h"
#include "support/PluginTest.h"

#include <filesystem>

namespace {

using namespace Engine;
using namespace testing;
using SocialDataTest = Testing::PluginTest;

TEST_F(SocialDataTest, TheLoginKeyLivesInAPrivateFileOnly)
{
    SetAnswer("isLogin", true);
    Preferences::SetString("RynAccount", R"({"uid":"me","key":"s3cret"})");
    EXPECT_TRUE(RynGameData::S().IsLogin());
    RynGameData::S().UpdateFriends();
    SendMessage("onFBFriends", R"([{"id":"1"}])");
    EXPECT_THAT(Zeltor::PlayerPrefsMgr::Backup(), Not(HasSubstr("s3cret")));

    Restart();
    EXPECT_EQ(RynGameData::S().account.key, "s3cret");
    EXPECT_EQ(RynGameData::S().account.uid, "me");
    EXPECT_THAT(Files::Read(Files::DataPath("preferences.json")).value(), Not(HasSubstr("s3cret")));
    EXPECT_THAT(TakeCalls(), Each(Not(HasSubstr("s3cret"))));
    EXPECT_FALSE(Logged("s3cret"));

    using std::filesystem::perms;
    EXPECT_EQ(
        std::filesystem::status(Files::DataPath("account.key")).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(SocialDataTest, FriendsAreFetchedOnceAndExpireAfterThreeDays)
{
    Calendar::S().Set({{2026, 5, 1}, 12});
    RynGameData::S().UpdateFriends();
    Tick(2);
    EXPECT_TRUE(RynGameData::S().IsFriendExpired());

    RynGameData::S().UpdateFriends();
    SendMessage("onFBFriends", R"([{"id":"7","name":"Ann","picture":{"data":{"url":"u"}}},{"id":"8"}])");
    Restart();
    RynGameData& data = RynGameData::S();
    data.UpdateFriends();
    EXPECT_EQ(CallCount("fetchFriends"), 2);
    ASSERT_EQ(data.account.friends.size(), 2u);
    EXPECT_EQ(data.account.friends[0].ToJson().Text(), R"({"uid":"7@facebook","name":"Ann","picture":"u"})");

    Calendar::S().Set({{2026, 5, 4}, 11, 59});
    EXPECT_FALSE(data.IsFriendExpired());
    Calendar::S().Set({{2026, 5, 4}, 12});
    EXPECT_TRUE(data.IsFriendExpired());
}

TEST_F(SocialDataTest, YesterdaysStampsDropWhatTheyGuard)
{
    Calendar::S().Set({{2026, 5, 10}, 12});
    const double today = Calendar::UnixNow();
    const double yesterday = today - 24 * 3600;
    Preferences::SetString("RynGameData",
        fmt::format(R"({{"loginRewards":true,"shareRewards":true,"sharestamp":{0},"reqstamp":{0},"reqs":["a"],)"
                    R"("givestamp":{1},"gives":["b"],"promotions":["c"]}})",
            yesterday, today));

    const RynGameData& data = RynGameData::S();
    EXPECT_TRUE(data.loginRewards);
    EXPECT_FALSE(data.shareRewards);
    EXPECT_THAT(data.reqs, IsEmpty());
    EXPECT_THAT(data.gives, ElementsAre("b"));
    EXPECT_THAT(data.promotions, ElementsAre("c"));
}

TEST_F(SocialDataTest, MalformedStoresKeepTheirDefaults)
{
    for (const char* text : {"junk", "[1,", R"({"friends":"x","sharestamp":1e300,"reqs":7})"}) {
        Restart();
        for (const char* key : {"RynAccount", "RynGameData", "RynMailData"})
            Preferences::SetString(key, text);
        EXPECT_FALSE(RynGameData::S().IsLogin()) << text;
        EXPECT_THAT(RynGameData::S().account.friends, IsEmpty()) << text;
        EXPECT_THAT(RynMailData::S().Mails(), IsEmpty()) << text;
    }
}

} // namespace
