#pragma once

#include "content/level/LevelInfoPtr.h"
#include "content/tables/TuningTables.h"
#include "framework/singletons/TOrvSingleton.h"

namespace Palwick {

struct FeedState;

/// The library feed: which pictures the "All" tab lists and in what order, how a category tab is ordered, and which
/// pictures must be unlocked first. It lives for the whole run, as the front of the other classes in this folder.
class CardPickVersionBManager : public TOrvSingleton<CardPickVersionBManager> {
public:
    static constexpr std::string_view kObjectPath = "[Game]/CardPickVersionBManager";

    CardPickVersionBManager();
    ~CardPickVersionBManager() override;

    // The tuning tables. They may come at any time; the pool follows them from the next `SetupLibrary`.
    void SetT4Retain(const std::vector<T4RetainInfo>& infos);
    void SetLevelNoPick(const std::vector<int>& ids);
    void SetSpecialLevels(SpecialLevelPrices prices);
    void SetABTestLevelChoiceInfos(const ABTestNames& names);
    void SetLevelABTestRecommendNames(const ABTestNames& names);
    void SetLevelChoiceInfos(std::vector<LevelChoiceDataInfo> infos);
    void SetLevelRecommend(std::vector<int> ids);
    void SetLevelAdData(const std::vector<LevelAdDataInfo>& infos);

    /// Forgets the pool, and reads the quotas and the stored lists afresh.
    void Init();
    /// Builds the pool from the whole catalogue. `init` says that the catalogue is the downloaded one.
    void SetupLibrary(const std::vector<LevelInfoPtr>& allLevelInfos, bool init);
    bool IsInitLibrary() const { return m_isInitLibrary; }

    /// The "All" tab: recommended, recycled, featured, then shown. The day's first call brings its recommendations.
    std::vector<LevelInfoPtr> GetFillLevelInfos();
    /// What the category tabs choose from, in catalogue order.
    std::vector<LevelInfoPtr> GetAllLevels();
    /// Puts a category tab in order.
    void ArrangeTypeLevels(std::vector<LevelInfoPtr>& levels) const;

    /// Adds a batch to the end of the "All" tab.
    void Refresh();
    /// Recommends the next slice of the recommend list, or flips once that is used up.
    void AddRecommendLevelsA();
    /// Recommends a picked batch of pictures that the player has not begun.
    void Flip();

    /// The next batches will resemble this picture.
    void UserEnterLevel(const LevelInfoPtr& info);
    int UserEnterId() const;
    /// Null, and the count of refreshes starts again, when the catalogue does not have it.
    LevelInfoPtr GetUserEnterLevelInfo();
    /// Counts the picked batches, from 1, since the player last opened another picture.
    int RefreshTimes() const;
    /// Ignores anything below 1.
    void SetRefreshTimes(int times);
    /// The size of the next batch.
    int GetDailyRefreshCount();

    // The valid pictures of the recommend list and of the featured list, in their tables' order.
    const std::vector<int>& GetRecommendLevelList();
    const std::vector<std::string>& GetLevelChoiceInfos();

    bool IsTopLevel(int configId) const;
    bool IsNewLevel(int configId) const;
    bool IsAdLevel(const LevelInfoPtr& info) const;
    bool IsChoiceLevel(const LevelInfoPtr& info);
    bool IsSaveChoiceIds(int configId) const;
    /// It is on the recommend list, whether or not its day has come.
    bool IsLevelRecommend(int configId);
    /// It has been recommended, shown or recycled, so a category tab gives nothing away by listing it.
    bool DidLevelRecommendNotAllCategoryShow(int configId) const;

    static constexpr bool IsOpenSpecialUnlockLevelFunc() { return true; }
    bool IsSpecialLevel(const LevelInfoPtr& info) const;
    /// The price, in coins, is 0 for a normal picture.
    bool IsSpecialLevel(const LevelInfoPtr& info, int& price) const;
    /// A picture with progress counts as unlocked.
    bool IsUnlockedSpecialLevel(const LevelInfoPtr& info) const;
    void SetSpecialLevelUnlocked(const LevelInfoPtr& info);

    std::string DebugGetInfo();
    /// Logs what each batch is made of, and sends the debug menu a report of its picks.
    void SetLog(bool log);

private:
    void ReadS3Config();
    void SetTopLevels(bool replenish);
    void SetRecommendLevels();

    std::unique_ptr<FeedState> m_state;
    bool m_isInitLibrary = false;
};

} // namespace Palwick
