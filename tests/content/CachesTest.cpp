/*
 * Checks the stores that fetch bundles ahead of need: backgrounds, finished thumbnails, updated
 * translations and localised art. Most cases put a bundle on the test's mirror or take it away,
 * let the store listen, and then call LearnVersions, whose announcement sets the downloads going.
 * Order matters: a store has to listen before that announcement to hear it. What is kept for later
 * runs is checked through the preferences or a restart. The plain TEST cases cover the pure rules
 * without a running game.
 */
#include "content/ContentTest.h"
#include "content/caches/BackgroundCacheManager.h"
#include "content/caches/LevelCacheManager.h"
#include "content/language/LocalizationUIManager.h"
#include "content/language/UpdatableLanguageMgr.h"
#include "content/updates/UpdateMgr.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "player/DataManager.h"

namespace Palwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CachesTest = Testing::ContentTest;

TEST(BackgroundsToCache, LooksThreeAheadOfThePlayer)
{
    EXPECT_THAT(BackgroundsToCache(0, 13, {}), IsEmpty());
    EXPECT_THAT(BackgroundsToCache(1, 13, {}), ElementsAre(4));
    // The results fit a range from 4 up to three past the player, ending below the count, less
    // what is already cached. Here that is 4 to 12, which leaves 8, 11 and 12. A player at 1 gets
    // just 4, and one at 0 gets nothing.
    EXPECT_THAT(BackgroundsToCache(12, 13, {4, 5, 6, 7, 9, 10}), ElementsAre(8, 11, 12));
}

TEST_F(CachesTest, BackgroundsThatArriveAreRememberedAndOneThatFailsIsSkipped)
{
    // Reading this list has to drop the text, the zero and the repeated 4. With 4 remembered, 5
    // fails and 6 arrives, so "4,6" is stored in the end.
    Preferences::SetString("QV_BACKGROUND_CACHE_LIST", "4,x,0,4");
    Withdraw("background_5");
    Publish("background_6", {{"background_6.png", Png()}});
    DataManager::S().GetAllBagBackgrounds().at(3)->SetStatus(BagItem::ItemStatus::NewAvailable);

    BackgroundCacheManager::S().ListenBundleVersionUpdate();
    BackgroundCacheManager::S().StartCaching();
    LearnVersions();
    ASSERT_TRUE(RunUntil([&] { return Logged("BackgroundCacheManager background_6 download success"); }));
    EXPECT_TRUE(Logged("background_5 download failed"));
    EXPECT_EQ(Preferences::GetString("QV_BACKGROUND_CACHE_LIST"), "4,6");
}

TEST_F(CachesTest, TheFinishedThumbnailWaitsForTheVersionsAndIsNotFetchedAgainInTheSameRound)
{
    const std::string name = "pool_1-icon-finish";
    const auto isLoading = [&] { return UpdateMgr::S().GetAssetBundleIsLoading(name); };
    Withdraw(name);
    LevelCacheManager::S().ListenBundleVersionUpdate();
    LevelCacheManager::S().StartCachingLevelFinishIconBundle(Picture("pool_1"));
    EXPECT_FALSE(isLoading());

    // Its three attempts share the four tries of one download.
    LearnVersions();
    // The start of the download is awaited before its end, because "not loading" is already true
    // before it begins.
    ASSERT_TRUE(RunUntil(isLoading));
    ASSERT_TRUE(RunUntil([&] { return !isLoading(); }));
    Publish(name, {{name + ".png", Png()}});
    // The bundle is on the mirror by now, but no new versions were announced, so the thumbnail
    // must stay missing. Only the next LearnVersions opens a new round.
    RunFor(10);
    EXPECT_FALSE(Picture("pool_1")->levelFinishIcon);

    LearnVersions();
    LevelCacheManager::S().StartCachingLevelFinishIconBundle(Picture("pool_1"));
    EXPECT_TRUE(RunUntil([] { return bool(Picture("pool_1")->levelFinishIcon); }));
}

TEST_F(CachesTest, DownloadedTranslationsAreMergedAndAloneStartTheNextRun)
{
    // Stored translations that can't be parsed must not get in the way of the downloaded ones.
    Preferences::SetString("QV_UPDATABLE_LANGUAGE", "damaged");
    Publish(
        "update_configs", {{"Language.json", R"([{"Key":"Boats","English":"Ships"},{"Key":"Cats","Elvish":"x"}])"}});
    UpdatableLanguageMgr::S().ListenBundleVersionUpdate();
    LearnVersions();
    ASSERT_TRUE(RunUntil([] { return UpdatableLanguageMgr::S().GetString("Boats") == "Ships"; }));
    // "Elvish" is no language of the game, so its text is dropped and the lookup falls back to the
    // key.
    EXPECT_EQ(UpdatableLanguageMgr::S().GetString("Cats"), "Cats");

    Restart();
    // The versions aren't asked for after the restart, so "Ships" can only come from what the last
    // run stored.
    UpdatableLanguageMgr::S().ListenBundleVersionUpdate();
    EXPECT_EQ(UpdatableLanguageMgr::S().GetString("Boats"), "Ships");
}

TEST(TranslationTable, AMergeKeepsOtherLanguagesAndALoadDoesNot)
{
    const Json spanish = Json::Parse(R"([{"Key":"k","Spanish":"sí","French":""}])").value();
    TranslationTable table;
    table.Load(Json::Parse(R"([{"Key":"k","French":"oui","Latin":"ita"}])").value());
    EXPECT_TRUE(table.Merge(spanish));
    // Neither row adds anything: the first has a key without texts, the second a text without a
    // key. Merge reports that by returning false.
    EXPECT_FALSE(table.Merge(Json::Parse(R"([{"Key":"k"},{"French":"non"}])").value()));
    // The empty French text in the merged row didn't replace "oui". After the Load below "oui" is
    // gone, and the same empty text makes the lookup return the key.
    EXPECT_EQ(table.Find("k", "French"), "oui");
    EXPECT_EQ(table.Find("k", "Latin"), "k") << "a language that the game does not speak";
    table.Load(spanish);
    EXPECT_EQ(table.Find("k", "French"), "k");
}

TEST_F(CachesTest, LocalisedArtComesFromTheBundleOfTheCurrentLanguage)
{
    Publish("ui_german", {{"praise.png", Png()}});
    LearnVersions();
    Localization::S().SetCurrentLanguage("German");
    Ref<Texture> praise;
    LocalizationUIManager::S().LoadAssetAsync<Texture>(
        "praise", {this, [&](Ref<Texture> art, const std::string&) { praise = art; }});
    EXPECT_TRUE(RunUntil([&] { return bool(praise); }));
}

TEST_F(CachesTest, EnglishHasNoLocalisedArt)
{
    bool isAnswered = false;
    LocalizationUIManager::S().LoadAssetAsync<Texture>(
        "excellent_job", {this, [&](Ref<Texture> art, const std::string&) { isAnswered = !art; }});
    // Checked without running the game on, so the empty answer has to come within the call itself.
    EXPECT_TRUE(isAnswered);
    EXPECT_EQ(LocalizationUIManager::BundleNameOf("Chinese (Traditional)"), "ui_chinese");
}

} // namespace
} // namespace Palwick
