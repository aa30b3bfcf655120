/*
 * Runs CardPickVersionBManager from stored preferences and tables to the ids shown in the All tab.
 * Most tests write preferences or tables first, call Start, which initialises the feed and hands
 * it a catalogue, and then scroll with Refresh, flip or change the day. AllTab lists recommended,
 * recycled, featured and shown pictures in that order, each picture once. RealFeed repeats this
 * with the shipped library over sixty simulated days.
 */
#include "content/catalogue/LevelManager.h"
#include "content/feed/CardPickVersionBManager.h"
#include "content/feed/FeedSamples.h"
#include "content/tables/FeedTables.h"
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "framework/config/RynGameConfig.h"
#include "framework/events/EventSystem.h"
#include "support/PluginTest.h"

#include <set>

using namespace Palwick;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

using Ids = std::vector<int>;

// The keys are written out instead of taken from the feed, since renaming one would lose the lists
// that players have stored. The lists are ids separated by commas.
constexpr const char* kAdKey = "QV_CARD_PICK_AD_IDS";
constexpr const char* kTopKey = "QV_CARD_PICK_TOP_IDS";
constexpr const char* kShownKey = "ZP_ZP_CARD_PICK_B_SHOW_IDS";
constexpr const char* kRecycledKey = "ZP_ZP_CARD_PICK_B_RETREAD_IDS";
constexpr const char* kRecommendedKey = "ZP_ZP_CARD_PICK_B_RECOMMEND_IDS";
constexpr const char* kNewKey = "ZP_ZP_CARD_PICK_B_NEW_IDS";

Ids Part(const Ids& ids, size_t first, size_t count)
{
    // Both ends are clamped, so a start past the end gives nothing and a large count such as 99
    // means the rest.
    return {ids.begin() + std::min(first, ids.size()), ids.begin() + std::min(first + count, ids.size())};
}

class Feed : public PluginTest {
protected:
    Feed() { m_settings.Set("country", "DE"); }

    void OnLaunched() override
    {
        PluginTest::OnLaunched();
        Scene::S().AddRoot("Global").Add<RynGameConfig>();
    }

    static CardPickVersionBManager& TheFeed() { return CardPickVersionBManager::S(); }
    static Ids AllTab() { return IdsOf(TheFeed().GetFillLevelInfos()); }
    static std::string Stored(const char* key) { return Preferences::GetString(key); }
    static void GoToDay(int day) { Calendar::S().Set({Date{2027, 1, 1}.AddDays(day - 1), 12}); }

    static ABTestNames Column(const Ids& ids)
    {
        // The second column is a decoy: its p1 must not be taken for a member of the Varnu column.
        ABTestNames table = {{"Other", {"p1"}}};
        for (const int id : ids)
            table["Varnu"].push_back(fmt::format("p{}", id));
        return table;
    }

    void Start(Levels catalogue, bool isDownloaded = true)
    {
        // The test keeps the same pictures as the feed, so setting completed through Level()
        // reaches the feed as well.
        m_catalogue = std::move(catalogue);
        TheFeed().Init();
        TheFeed().SetupLibrary(m_catalogue, isDownloaded);
    }

    // Holds only for catalogues whose ids run from 1 without a gap.
    const LevelInfoPtr& Level(int id) const { return m_catalogue.at(id - 1); }

    Levels m_catalogue;
};

TEST_F(Feed, TheAllTabListsEachStoredPlaceInTurnAndSurvivesDamage)
{
    Preferences::SetString(kRecommendedKey, "12,0,abc,12,-3,7");
    Preferences::SetString(kRecycledKey, "9,7,500");
    Preferences::SetString(kShownKey, "777,5,2,12");
    TheFeed().SetABTestLevelChoiceInfos(Column({2, 404, 9, 1}));
    Start(NumberedLevels(12));
    // 12 and 7 are recommended, 9 is recycled, 2 and 1 are featured and 5 was shown. Repeats,
    // unknown ids and text that is no id are passed over.
    EXPECT_THAT(AllTab(), ElementsAre(12, 7, 9, 2, 1, 5));

    TheFeed().Refresh();
    EXPECT_THAT(Part(AllTab(), 6, 99), UnorderedElementsAre(3, 4, 6, 8, 10, 11));
    EXPECT_THAT(Stored(kShownKey), testing::StartsWith("777,5,2,12,")) << "its picture may come back";
    // Nine shown are the known 5, 2 and 12 plus the six just added; 777 is kept in storage but not
    // counted. The refresh count starts at 1, so one refresh makes it 2.
    EXPECT_EQ(TheFeed().DebugGetInfo(), "每日推荐:2\n待翻新:2\n图库:0\n显示:9\n刷新次数:2\n记录关卡:无\n");
}

TEST_F(Feed, ScrollingEmptiesThePoolABatchAtATimeAndTheOrderLasts)
{
    Start(NumberedLevels(10));
    Level(1)->completed = true;
    TheFeed().Refresh();
    // Style 1 gives its three pictures, the finished 1 among them, and each other style its
    // weightiest one.
    EXPECT_THAT(AllTab(), UnorderedElementsAre(1, 5, 9, 2, 3, 4));
    TheFeed().Refresh();
    // The second refresh takes the last four, and this third one finds an empty pool and must
    // change nothing.
    TheFeed().Refresh();
    const Ids listed = AllTab();
    EXPECT_THAT(Part(listed, 6, 99), UnorderedElementsAre(6, 7, 8, 10));
    EXPECT_EQ(Level(6)->debugInfo, "新-剩余补充");

    Restart();
    Start(NumberedLevels(10));
    TheFeed().Refresh();
    EXPECT_EQ(AllTab(), listed);
}

TEST_F(Feed, ReservedAndUnusablePicturesStayOutOfThePool)
{
    Preferences::SetString(kAdKey, "7");
    Preferences::SetInt("QV_CARD_PICK_HAS_REFRESH", 1);
    TheFeed().SetABTestLevelChoiceInfos(Column({1}));
    TheFeed().SetLevelABTestRecommendNames(Column({2}));
    TheFeed().SetLevelNoPick({3});
    // The later row for theme 8 wins, and its 0.29 is held as 29.
    TheFeed().SetT4Retain({{8, 0.9f}, {8, 0.29f}});
    Start(MakeLevels({{1}, {2}, {3}, {.id = 4, .isValid = false}, {5, 9}, {.id = 6, .t4 = 8}, {7}}));
    EXPECT_THAT(IdsOf(TheFeed().GetAllLevels()), ElementsAre(2, 5, 6, 7)) << "the featured one is not placed yet";
    EXPECT_THAT(TheFeed().GetLevelChoiceInfos(), ElementsAre("p1"));
    EXPECT_THAT(TheFeed().GetRecommendLevelList(), ElementsAre(2));

    TheFeed().Refresh();
    // 1 is featured and 6 is the only picture left to pick. 2 is kept for recommendation, 3 is
    // excluded, 4 is not valid, 5 has a style outside 1 to 4 and 7 belongs to the advertisement.
    EXPECT_THAT(AllTab(), ElementsAre(1, 6));
    EXPECT_THAT(IdsOf(TheFeed().GetAllLevels()), ElementsAre(1, 2, 5, 6, 7));
    EXPECT_EQ(Level(6)->t4Retain, 29);

    // An empty library that arrives later must not wipe what is already listed.
    TheFeed().SetupLibrary({}, false);
    EXPECT_THAT(AllTab(), ElementsAre(1, 6));
}

TEST_F(Feed, OpeningAnotherPictureSteersTheNextBatch)
{
    std::string report;
    EventSystem::S().Register(
        eGameMessage::TestPopupDebugInfo, this, [&](const Args& values) { report = values.Get<std::string>(0); });
    Levels catalogue = NumberedLevels(40);
    // Picture 41 is not valid, so it can steer the picks without being picked itself.
    Append(catalogue, MakeLevels({{.id = 41, .t1 = 3, .t4 = 39, .isValid = false}}));
    Start(catalogue);

    TheFeed().UserEnterLevel(Level(41));
    TheFeed().Refresh();
    // 39 has the style and theme of 41, as (39 - 1) % 4 + 1 = 3, and leads in spite of its low
    // weight. 3 and 7 share the style, and the other styles get one place each.
    EXPECT_THAT(AllTab(), UnorderedElementsAre(39, 3, 7, 1, 2, 4));
    EXPECT_EQ(AllTab()[0], 39);
    EXPECT_EQ(report, "");

    TheFeed().UserEnterLevel(Level(41));
    // Neither the same picture again nor a count of 0 starts the counting over: the report still
    // says 2, and afterwards it is 3. Opening picture 2 sets it back to 1.
    TheFeed().SetRefreshTimes(0);
    TheFeed().SetLog(true);
    TheFeed().Refresh();
    EXPECT_THAT(report, testing::StartsWith("刷新次数:2\n刷新需求:1,1,2,2\n"));
    EXPECT_THAT(TheFeed().DebugGetInfo(), HasSubstr("刷新次数:3\n记录关卡:p41 3-0-0-39-[]\n"));
    TheFeed().UserEnterLevel(Level(2));
    EXPECT_EQ(TheFeed().RefreshTimes(), 1);
}

TEST_F(Feed, RecommendationsComeASliceADayFromTheSecondDayAndThenByFlips)
{
    Preferences::SetString(kShownKey, "3");
    TheFeed().SetLevelABTestRecommendNames(Column(IdRange(1, 8)));
    Start(NumberedLevels(40));
    GoToDay(1);
    EXPECT_THAT(AllTab(), ElementsAre(3));
    EXPECT_TRUE(TheFeed().IsLevelRecommend(1));
    EXPECT_FALSE(TheFeed().DidLevelRecommendNotAllCategoryShow(1));

    GoToDay(2);
    // Asked twice on purpose: the second call on the same day must not add another slice.
    AllTab();
    // The slice is 1 to 6, and 3 drops out because it was already shown. It is not made up to six
    // with 7.
    EXPECT_THAT(AllTab(), ElementsAre(1, 2, 4, 5, 6, 3));
    EXPECT_EQ(Stored(kNewKey), "6,5,4,2,1");
    EXPECT_TRUE(TheFeed().DidLevelRecommendNotAllCategoryShow(1));

    GoToDay(9);
    // Days away skip no slice: the next one holds the remaining 7 and 8, and only these count as
    // new.
    EXPECT_THAT(AllTab(), ElementsAre(7, 8, 1, 2, 4, 5, 6, 3));
    EXPECT_TRUE(TheFeed().IsNewLevel(7));
    EXPECT_FALSE(TheFeed().IsNewLevel(1));

    Level(9)->completed = true;
    GoToDay(10);
    // The list is used up, so a flip picks instead. 9 is finished, which leaves 13, 17 and 21 for
    // style 1 and 10, 11 and 12 for the others.
    EXPECT_THAT(Part(AllTab(), 0, 6), UnorderedElementsAre(13, 17, 21, 10, 11, 12));
}

TEST_F(Feed, AFlipTopsUpFromTheShownPictures)
{
    Preferences::SetString(kShownKey, "1,5,2,9");
    Start(NumberedLevels(9));
    Level(3)->completed = Level(1)->completed = true;
    TheFeed().Flip();
    // Only 4, 6, 7 and 8 are both unseen and unfinished. 5 and 9 come back from the shown list and
    // leave it, while the finished 1 and the unused 2 stay there.
    EXPECT_THAT(Part(AllTab(), 0, 6), UnorderedElementsAre(4, 6, 7, 8, 5, 9));
    EXPECT_EQ(Stored(kShownKey), "1,2");
    EXPECT_EQ(Level(4)->debugInfo, "新-剩余补充");
    EXPECT_EQ(Level(5)->debugInfo, "翻-描线-算法5");

    TheFeed().SetSpecialLevels({{2, 100}});
    TheFeed().Flip();
    EXPECT_THAT(Stored(kRecommendedKey), testing::StartsWith("2,")) << "the last of them are taken whole";
    EXPECT_EQ(Stored(kShownKey), "1");
}

TEST_F(Feed, WithNothingLeftAFlipRecyclesWhatWasRecommended)
{
    Preferences::SetString(kRecommendedKey, "1,2,3,4,5,6,7,8,9,404");
    Preferences::SetString(kRecycledKey, "10");
    Start(NumberedLevels(10));
    Level(10)->completed = Level(2)->completed = true;
    TheFeed().Flip();
    EXPECT_THAT(Part(AllTab(), 0, 6), UnorderedElementsAre(1, 5, 9, 6, 3, 4));
    // The recommended pictures not picked again move in front of the old entry, and the unknown
    // 404 disappears.
    EXPECT_EQ(Stored(kRecycledKey), "2,7,8,10");

    TheFeed().Flip();
    EXPECT_THAT(Part(AllTab(), 0, 2), UnorderedElementsAre(7, 8));
    // Only finished pictures remain, and a flip does not bring those back.
    EXPECT_EQ(Stored(kRecycledKey), "2,10");
}

TEST_F(Feed, ASpecialDisplacesOnePickWhichStaysInThePool)
{
    TheFeed().SetSpecialLevels({{1, 150}});
    Start(NumberedLevels(7));
    TheFeed().Refresh();
    const Ids batch = AllTab();
    ASSERT_EQ(batch.size(), 6u);
    // A special may stand only in the third or sixth place, which are indexes 2 and 5.
    EXPECT_TRUE(batch[2] == 1 || batch[5] == 1);
    TheFeed().Refresh();
    EXPECT_THAT(AllTab(), UnorderedElementsAreArray(IdRange(1, 7)));
}

TEST_F(Feed, ASpecialIsUnlockedForGoodOrByProgress)
{
    TheFeed().SetSpecialLevels({{1, 150}, {2, 200}});
    Start(NumberedLevels(3));
    int price = 0;
    EXPECT_TRUE(TheFeed().IsSpecialLevel(Level(2), price));
    EXPECT_EQ(price, 200);
    EXPECT_FALSE(TheFeed().IsSpecialLevel(Level(3), price));
    // The price still held 200, so this shows that it is written for ordinary pictures too.
    EXPECT_EQ(price, 0);
    TheFeed().SetSpecialLevelUnlocked(Level(1));
    TheFeed().SetSpecialLevelUnlocked(nullptr);

    Restart();
    Start(NumberedLevels(3));
    EXPECT_TRUE(TheFeed().IsUnlockedSpecialLevel(Level(1)));
    EXPECT_FALSE(TheFeed().IsUnlockedSpecialLevel(Level(2)));
    EXPECT_FALSE(TheFeed().IsUnlockedSpecialLevel(nullptr));
    // One coloured region is enough to unlock it, without a call to SetSpecialLevelUnlocked.
    Level(2)->SaveData().coloredRegions.Add(4);
    EXPECT_TRUE(TheFeed().IsUnlockedSpecialLevel(Level(2)));
}

TEST_F(Feed, AnAdvertisementsPicturesTakeTheFirstFeaturedPlacesOnce)
{
    struct Case {
        const char* country;
        bool isDownloaded;
        const char* adIds;
        const char* top;
        Ids allTab;
    };
    // Two featured places exist, so of 15, 9 and 7 only two are seen, and the unknown 404 is
    // dropped. A lone 15 is joined by 3, the weightiest picture of its style, except in the US
    // case with a finished download, where the featured 2 keeps its place.
    const Case cases[] = {
        {"DE", false, "", "", {1, 2}},
        {"DE", false, "15,404,9,7", "15,9,7", {15, 9}},
        {"DE", false, "15", "15,3", {15, 3}},
        {"US", true, "15", "15", {15, 2}},
        {"US", false, "15", "", {1, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.country, test.adIds));
        Preferences::DeleteAll();
        SetSetting("country", test.country);
        Restart();
        int announcements = 0;
        EventSystem::S().Register(eGameMessage::LibraryHasNewTopIds, this, [&] { ++announcements; });
        Preferences::SetString(kAdKey, test.adIds);
        TheFeed().SetABTestLevelChoiceInfos(Column({1, 2}));
        Start(NumberedLevels(20), test.isDownloaded);
        // The same library again must not announce the pictures a second time.
        TheFeed().SetupLibrary(m_catalogue, test.isDownloaded);
        EXPECT_EQ(Stored(kTopKey), test.top);
        EXPECT_EQ(AllTab(), test.allTab);
        EXPECT_EQ(announcements, *test.top ? 1 : 0);
    }
}

TEST_F(Feed, RemoteQuotasSetTheBatchAndBadOnesDoNoHarm)
{
    SetRemote("CardPickT1PickNums", "nonsense");
    Start(NumberedLevels(20));
    EXPECT_TRUE(Logged("CardPickT1PickNums() return null"));
    // Unreadable quotas leave the usual batch of six.
    EXPECT_EQ(TheFeed().GetDailyRefreshCount(), 6);

    SetRemote("CardPickT1Num", 1);
    SetRemote("CardPickT1PickNums", "1:[1],[1],[1],[2]");
    Start(NumberedLevels(20));
    TheFeed().Refresh();
    EXPECT_THAT(AllTab(), UnorderedElementsAre(1, 5));

    SetRemote("CardPickT1PickNums", "2:[1],[1],[1],[2]");
    Start(NumberedLevels(20));
    TheFeed().Refresh();
    GoToDay(2);
    // No quota row fits style 1 now, so the day's flip fails and leaves the list as it was.
    EXPECT_THAT(AllTab(), UnorderedElementsAre(1, 5));
    EXPECT_TRUE(Logged("no style 1"));

    SetRemote("CardPickT1PickNums", "1:[1],[1],[1],[2]");
    Start(NumberedLevels(20));
    // Still day 2: once the quotas are readable, two new pictures join 1 and 5.
    EXPECT_EQ(AllTab().size(), 4u) << "the day's recommendation failed, and is tried again";
}

/// The real library with its shipped tables, and a player who comes back every day.
class RealFeed : public Feed {
protected:
    RealFeed() { m_options.contentFolder = FullContentFolder(); }

    void StartDay(int day)
    {
        // The order matters: the day is set before anything loads, and the catalogue and tables
        // are in place before the feed is initialised and filled.
        Restart();
        GoToDay(day);
        LevelManager::S().LoadLevelConfig("levels", LevelType::Level);
        for (const FeedTable table : kFeedTables)
            ApplyShippedFeedTable(table);
        TheFeed().Init();
        LevelManager::S().PrepareCardFillData();
    }

    static LevelInfoPtr Picture(int id) { return LevelManager::S().GetLevelInfoByConfigID(id); }

    static Ids NewIn(Ids ids)
    {
        std::erase_if(ids, [](int id) { return !TheFeed().IsNewLevel(id); });
        return ids;
    }
};

TEST_F(RealFeed, SixtyDaysBringSlicesThenFlipsAndNeverAPictureTwice)
{
    Random player(3);
    std::set<int> everListed;
    std::set<int> everNew;
    int recommendedAgain = 0;
    StartDay(1);
    // The library as the catalogue has it, so a new picture needs no change here.
    const Ids library = IdsOf(LevelManager::S().AllLevelInfos());
    // Ids 1 to 12 are featured and 13 to 48 come in the slices of days 2 to 7, so from day 8 on
    // flips draw on 49 and above.
    Ids pool;
    std::ranges::copy_if(library, std::back_inserter(pool), [](int id) { return id >= 49; });
    for (int day = 1; day <= 60; ++day) {
        SCOPED_TRACE(day);
        StartDay(day);
        const Ids morning = AllTab();
        const Ids fresh = NewIn(morning);
        EXPECT_EQ(fresh, Part(morning, 0, fresh.size())) << "the new ones lead";
        if (day == 1) {
            EXPECT_EQ(morning, IdRange(1, 12));
            EXPECT_THAT(fresh, IsEmpty());
        } else if (day <= 7) {
            // Day 2 brings 13 to 18 and day 7 brings 43 to 48.
            EXPECT_EQ(fresh, IdRange(day * 6 + 1, day * 6 + 6));
        } else if (day <= 20) {
            EXPECT_EQ(fresh.size(), 6u);
            EXPECT_THAT(fresh, IsSubsetOf(pool));
        } else {
            EXPECT_THAT(fresh.size(), testing::AllOf(testing::Ge(1u), testing::Le(6u)));
        }
        for (const int id : fresh) {
            EXPECT_FALSE(Picture(id)->IsGameHasProgress()) << id;
            // A picture that is new for the first time needs no further check; the rest of the
            // loop is for repeats.
            if (everNew.insert(id).second) continue;
            ++recommendedAgain;
            // everListed holds the earlier days only, so a repeat is allowed once the whole
            // library has been listed before today.
            EXPECT_EQ(everListed.size(), library.size()) << id << " came again while others were waiting";
        }

        const int chosen = morning[player.Range(0, static_cast<int>(morning.size()))];
        TheFeed().UserEnterLevel(Picture(chosen));
        LevelManager::S().LevelComplete(chosen);
        if (day % 3 == 0) TheFeed().Refresh();

        const Ids evening = AllTab();
        EXPECT_EQ(Part(evening, 0, morning.size()), morning) << "scrolling only adds to the end";
        EXPECT_EQ(std::set<int>(evening.begin(), evening.end()).size(), evening.size());
        everListed.insert(evening.begin(), evening.end());
    }
    // Without a single repeat the check inside the loop would never have run.
    EXPECT_GT(recommendedAgain, 0);
    EXPECT_THAT(everListed, UnorderedElementsAreArray(library));
    for (const LevelInfoPtr& level : LevelManager::S().AllLevelInfos()) {
        EXPECT_GT(level->t4Retain, 0) << "every theme has a retention";
        EXPECT_EQ(TheFeed().IsSpecialLevel(level), level->ConfigId() >= 49 && level->ConfigId() <= 53);
    }
}

} // namespace
