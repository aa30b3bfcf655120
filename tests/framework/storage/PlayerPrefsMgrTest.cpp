/*
 * Checks that preference changes are gathered into one delayed write, and that the backup text
 * holds just the keys marked for it. The last argument of the setters and of DeleteKey says
 * whether the call concerns the backup.
 */
#include "framework/storage/PlayerPrefsMgr.h"

#include "engine/storage/Files.h"
#include "framework/storage/BackupRegistry.h"
#include "support/PluginTest.h"

namespace Zeltor {
namespace {

using PlayerPrefsMgrTest = Testing::PluginTest;

TEST_F(PlayerPrefsMgrTest, ManyChangesCostOneWrite)
{
    int writes = 0;
    Files::S().faults = [&](FileStep step, const std::string&) {
        // Counts renames, one for a completed write; returning 0 lets each step go on.
        writes += step == FileStep::Rename;
        return 0;
    };
    for (int i = 0; i < 50; ++i) {
        PlayerPrefsMgr::SetInt("QV_" + std::to_string(i), i, true);
        PlayerPrefsMgr::Save();
    }
    EXPECT_EQ(writes, 0);
    RunFor(3);
    EXPECT_EQ(writes, 1);
    Files::S().faults = nullptr;
}

TEST_F(PlayerPrefsMgrTest, TheBackupHoldsTheMarkedKeysAfterARestart)
{
    SetAnswer("getDeviceId", "");
    EXPECT_EQ(PlayerPrefsMgr::Backup(), "{}");

    PlayerPrefsMgr::SetInt("QV_COIN", 7, true);
    PlayerPrefsMgr::SetString("QV_GONE", "x", true);
    PlayerPrefsMgr::SetString("QV_NAME", "Ada", true);
    PlayerPrefsMgr::SetFloat("QV_SHARE", 0.5f, true);
    PlayerPrefsMgr::SetInt("QV_LOCAL", 1, false);
    // Deleting with true also takes the key off the backup list. With false it stays listed, so
    // QV_NAME appears below without its value.
    PlayerPrefsMgr::DeleteKey("QV_GONE", true);
    PlayerPrefsMgr::DeleteKey("QV_NAME", false);
    Restart();

    SetAnswer("getDeviceId", "d1");
    EXPECT_EQ(PlayerPrefsMgr::Backup(),
        R"({"QV_COIN":7,"QV_NAME":"","QV_SHARE":0.5,"Zp_PlayerPrefsMgrCachedKeys":"QV_COIN,1,QV_NAME,2,QV_SHARE,0,",)"
        R"("PlayerPrefsMgrDeviceId":"d1"})");
}

TEST(BackupRegistryTest, KeepsTheSoundPairsOfADamagedText)
{
    // B has no number, 9 is not a known kind and E has no partner, so just A and C remain.
    EXPECT_EQ(BackupRegistry::Parse("A,1,B,x,C,2,D,9,E").Text(), "A,1,C,2,");
}

} // namespace
} // namespace Zeltor
