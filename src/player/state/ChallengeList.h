#pragma once

#include "framework/storage/Stored.h"
#include "player/state/ChallengeRules.h"

namespace Palwick {

/// The older form of the daily challenge: a picture for each day from a first date to today, which is open (0), or was
/// completed on its day (1) or later (2).
class ChallengeList {
public:
    /// A new challenge picture has been opened since the list was last refreshed.
    static constexpr StoredInt challengeNewTodayEnter{"QV_CHALLENGENEW_TODAY_ENTER", 0, Storage::Direct};

    /// Gives a picture to every day that lacks one, while the catalogue has any.
    void RefreshDailyChallengeList();
    void AddDailyChallengeRecord(int levelId, bool isToday);

    bool IsTodayChallenge(int levelId) const;
    /// 0, and "", when there is none.
    int GetLevelIDByDate(const Date& day) const;
    std::string GetDateStrByLevelID(int levelId) const;

    /// The day's picture has been opened at some time.
    bool IsDailyChallengeLoaded(const Date& day);
    void AddChallengeLoaded(int levelId);

    void SaveLevelChallengeDate(int levelId) { lastWinChallengeDate = GetDateStrByLevelID(levelId); }
    /// The day of the challenge that was last started in this run; "" once the player has turned to other pictures.
    std::string lastWinChallengeDate;

protected:
    void LoadChallengeList(const Date& firstPlayDate);

private:
    std::optional<ChallengeEntry> ListEntryOn(const Date& day) const;

    StoredPairs m_dicDailyChallenge{"QV_DAILYCHALLENGELIST", Storage::Local};
    std::vector<std::string> m_setDailyChallengeLoaded;
};

} // namespace Palwick
