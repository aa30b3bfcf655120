#pragma once

#include "content/catalogue/LevelList.h"
#include "content/catalogue/LevelRecords.h"
#include "framework/singletons/TSingleton.h"
#include "framework/storage/Stored.h"

namespace Palwick {

/// The picture catalogue: every picture of the library and of the daily challenge, and what the player has completed,
/// been paid for and opened. It starts from the shipped lists and merges in the downloaded ones as they come.
class LevelManager : public TSingleton<LevelManager> {
public:
    using LoadFinished = Delegate<void(bool isSuccess, const std::string& configName, Action finished)>;
    using CardDataCallback = Delegate<void(bool isPrepared)>;

    /// For `ClearUseHintRecord`.
    static constexpr int kEveryLevel = -1;
    /// 1 once the player has been offered the seven-day sign-in.
    static constexpr StoredInt checkInFirstOpen{"QV_CHECKIN_FIRST_OPEN", 0, Storage::Direct};

    /// Reads a shipped list afresh, and calls back at once whether or not there was one.
    void LoadLevelConfig(
        const std::string& configName, LevelType levelType, LoadFinished onLoadFinish = {}, Action finished = {});

    /// Asks for the newest lists and tables. The callback hears, once, whether a list came within `timeout` seconds.
    void RefreshServerDatas(float timeout, CardDataCallback callback);
    void RefreshServerConfigs();
    /// Forgets whoever is waiting, and their time-outs.
    void ClearCardDataPrepareOverCallback();
    /// Hands the pictures to the library feed.
    void PrepareCardFillData();
    /// Wipes the progress of the unfinished pictures that the last refresh flagged.
    void ResetLevels();

    /// The library's pictures; those of the daily challenge are never among them.
    const std::vector<LevelInfoPtr>& AllLevelInfos() const { return m_library.All(); }
    const std::vector<LevelInfoPtr>& AllChallengeLevelInfos() const { return m_challenges.All(); }
    LevelInfoPtr GetLevelInfoByUniqueName(std::string_view uniqueName) const;
    /// Null, and a line in the log, when no picture has it.
    LevelInfoPtr GetLevelInfoByConfigID(int configId) const;
    /// The pictures that are started and not completed.
    std::vector<LevelInfoPtr> GetMyWorksPlayingLevelInfo() const;

    /// Null before the first day of the challenge and after its last picture.
    LevelInfoPtr GetChallengeNewLevelInfoByDay(int year, int month, int day) const;
    /// Its place in the challenge list; -1 when it is not there.
    int GetGetChallengeNewLevelInfoIndex(int levelId) const;

    // The earlier form of the daily challenge has no pictures any more, though stored records may still name some.
    int GetNextRandomChallengeID(const std::vector<int>& /*unlockedLevelIds*/) const { return 0; }
    LevelInfoPtr GetChallengeLevelByConfigID(int /*configId*/) const { return nullptr; }
    void DeleteAllChallengeOldLevel();

    /// In the order of completion.
    const std::vector<int>& AllCompleted() const { return m_completed.All(); }
    int CompletedLibraryLevelCount() const;
    void LevelComplete(int configId);
    /// A picture of the daily challenge stays completed.
    void DeleteCompletedLevel(int configId);
    void LevelGetReward(int configId);

    int GetUseHintCount(int configId) const { return m_hints.Count(configId); }
    void AddUseHintRecord(int configId, int count) { m_hints.Add(configId, count); }
    void ClearUseHintRecord(int configId);

    int EnterLibraryLevelCount() const { return m_enteredLibrary.Count(); }
    void AddEnterLibraryLevelIds(const LevelInfoPtr& level);
    void AddEnterChallengeLevelIds(const LevelInfoPtr& level);
    void ResetDailyEnterLibraryLevelIds() { m_enteredLibraryToday.Clear(); }
    /// Opens the seven-day sign-in once more than one library picture is completed.
    void TrySetCheckInFirstOpen();

private:
    void OnSingletonInit() override;
    void OnBundleVersionUpdate() { RefreshServerConfigs(); }

    LevelList& ListOf(LevelType type) { return type == LevelType::Level ? m_library : m_challenges; }
    LevelInfoPtr Find(int configId) const;
    std::optional<LevelList> ReadList(std::string_view text, LevelType type) const;
    void MergeDownloadedList(LevelType type, const std::string& text);

    Routine TimeOutAfter(float seconds);
    void AnswerCardDataCallers();

    LevelList m_library;
    LevelList m_challenges;
    std::vector<int> m_idsToReset;

    std::vector<CardDataCallback> m_cardDataCallbacks;
    /// A downloaded list has arrived during the current refresh.
    bool m_isCardDataPrepared = false;

    StoredLevelIds m_completed{"QV_COMPLETEDLEVEL"};
    StoredLevelIds m_rewarded{"QV_GOTREWARDLEVEL"};
    HintRecords m_hints;
    EnteredLevelIds m_enteredLibrary{"QV_ENTER_LIBRARY_IDS"};
    EnteredLevelIds m_enteredLibraryToday{"QV_DAILY_ENTER_LIBRARY_IDS"};
    EnteredLevelIds m_enteredChallenges{"QV_ENTER_CHALLENGE_IDS"};
};

} // namespace Palwick
