#pragma once

#include "framework/storage/Stored.h"
#include "player/state/ChallengeRules.h"

namespace Palwick {

/// The daily challenge's days, each with its picture and its `ChallengeState`, and the crown points of each month.
class ChallengeCalendar {
public:
    /// The challenge screen has been opened: ever, and since this start.
    static constexpr StoredInt hasEnterChallenge{"QV_HAS_ENTER_CHALLENGE", 0, Storage::Direct};
    static constexpr StoredInt dailyHasEnterChallenge{"QV_DAILY_HAS_ENTER_CHALLENGE", 0, Storage::Direct};

    /// Both are fixed when they are first read. The second is the calendar's day 0.
    static Date ChallengeNewFirstPlayDate();
    static Date ChallengeNewMinPlayDate();

    /// 0 for a day that has not been started.
    int GetChallengeNewDayLevelId(const Date& day) const;
    int GetChallengeNewDayState(const Date& day) const;
    int GetChallengeNewDayState(int levelId) const;

    /// Gives a day its picture, unless it has one.
    void InitChallengeNewState(const Date& day, int levelId);
    /// Asks for `Opened`, `ThirdDone` or `Completed`. A day never goes back.
    void SetChallengeNewState(int levelId, int state);
    void SaveChallengeNewList() const { m_dictChallengeNewInfo.Save(); }

    int GetChallengeNewPoint(int year, int month) const;
    ChallengeTrophyInfo GetChallengeNewTrophyInfo(int year, int month) const;
    void CalculateChallengeNewPoint(int year, int month);

protected:
    void LoadChallengeCalendar();

private:
    std::optional<ChallengeEntry> EntryOn(const Date& day) const;
    std::optional<Date> DayOf(int levelId) const;

    StoredPairs m_dictChallengeNewInfo{"QV_CHALLENGENEW_INFO_LIST", Storage::Direct};
    StoredPairs m_dictChallengeNewPoint{"QV_CHALLENGENEW_POINT_LIST", Storage::Direct};
};

} // namespace Palwick
