#pragma once

#include "framework/singletons/TOrvSingleton.h"
#include "player/goals/DailyGoals.h"
#include "player/goals/LegacyDailyTasks.h"
#include "player/state/AwardGameData.h"
#include "player/state/Bag.h"
#include "player/state/ChallengeCalendar.h"
#include "player/state/ChallengeList.h"
#include "player/state/Experience.h"
#include "player/state/PlayHistory.h"
#include "player/state/SignIn.h"
#include "player/state/StarBoxes.h"
#include "player/state/Wallet.h"

namespace Palwick {

class Player;
class TAData;

/// The one way to the player's stored state. Each of its bases owns a part of that state, with its keys and its rules;
/// this class loads them at start-up and turns the day over.
class DataManager : public TOrvSingleton<DataManager>,
                    public Wallet,
                    public Experience,
                    public PlayHistory,
                    public StarBoxes,
                    public Bag,
                    public SignIn,
                    public DailyGoals,
                    public LegacyDailyTasks,
                    public ChallengeCalendar,
                    public ChallengeList,
                    public StringArrays {
public:
    static constexpr std::string_view kObjectPath = "[Game]/DataManager";

    DataManager();
    ~DataManager() override;

    // Start-up, in this order: in the loading scene, as the game scene is made, and among its first steps.
    void ReadConfigAssets(const Action& finished = {});
    void InitData();
    void RefreshData();
    /// For a restart: the statistics and analytics objects are made anew.
    void ResetData();

    /// No A/B variant has been drawn yet.
    static bool IsFirstLaunch();
    static bool IsLevelResLocal(const std::string& pictureUniqueName);
    static bool IsAdLevelTestUser();
    bool GetChallengeNewHasRedPoint() const;

    Player& GetPlayer();
    TAData& GetTAData();

    // Before a reward is booked: take the snapshot, and clear the award.
    void SetHistoryGameData() { m_historyGameData.SetData(); }
    void ClearAwardGameData() { m_awardGameData.Clear(); }
    const HistoryGameData& GetHistoryGameData() const { return m_historyGameData; }
    AwardGameData& GetAwardGameData() { return m_awardGameData; }

    /// Pictures finished since the last bonus box. A run starts with one due.
    int CountTimesOfResultBox();
    void SetCountTimesOfResultBox(int count) { m_nCountTimesOfResultBox = count; }

    /// Unix seconds of the pause pop-up's last interstitial in this run.
    double lastShowPauseFullSecs = 0;

private:
    void OnSingletonInit() override;
    void OnUpdate() override;
    void OnPause(bool) override { OnUpdateTime(); }
    void OnQuit() override { SetApplicationQuit(true); }

    void OnLoadConfigFinished(bool isLoaded, const std::string& configName, const Action& finished);
    void OnUpdateTime();
    void DeleteUselessDailyRecord();

    /// The loads that start-up still waits for.
    std::vector<std::string> m_listConfigNames;
    std::unique_ptr<Player> m_player;
    std::unique_ptr<TAData> m_taData;
    HistoryGameData m_historyGameData;
    AwardGameData m_awardGameData;
    std::optional<int> m_nCountTimesOfResultBox;
    float m_currentSessionTime = 0;
    int m_nOneMinTimer = -1;
    bool m_isRunning = false;
};

} // namespace Palwick
