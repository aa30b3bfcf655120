#pragma once

#include "engine/core/Calendar.h"
#include "framework/storage/Stored.h"
#include "player/ConstData.h"

namespace Palwick {

/// How much the player has played: counters, first days, how far each picture got, and the guides that they have seen.
class PlayHistory {
public:
    static constexpr StoredInt todayWinCount{"QV_TODAYWIN"};
    static constexpr StoredInt totalWinCount{"QV_TOTALWIN"};
    /// Pictures finished or left.
    static constexpr StoredInt totalPlayCount{"QV_TOTALPLAY"};
    static constexpr StoredInt todayWatchVideoCount{"QV_DAYWATCHVIDEO"};
    static constexpr StoredInt ratePopupCount{"QV_RATEPOPUP"};
    static constexpr StoredInt mywoksHasNew{"ZP_MywoksHasNew"};
    static constexpr StoredInt hasEnterMyworks{"QV_HAS_ENTER_MYWORKS", 0, Storage::Direct};
    static constexpr StoredInt hasPlayingLevelThree{"QV_HAS_PLAYING_LEVEL_THREE", 0, Storage::Direct};

    /// Today, the first time that it is asked for.
    static Date FirstPlayDate();
    static int GetPlayedDayCount() { return Calendar::Today() - FirstPlayDate(); }

    static void RecordDailyAppOpenTime();
    /// The starts on the day of the latest one.
    static int GetDailyAppOpenTime();

    static void SetLastMessengerShareDay(const Date& day);
    static bool GetMyworksHasRedPoint() { return !hasEnterMyworks.IsOn() && hasPlayingLevelThree.Get() == 1; }
    /// The percentage of players who are said to have finished fewer pictures.
    static float GetWinGameExceedRate(int count);

    /// From 0 to 1.
    void SetPlayedPicProgress(int configId, float progress);
    /// Both: all the progress together comes to two pictures.
    bool IsOverDefaultPlayFullScreenProgress() const;
    bool IsOverChallengeRedDotProgress() const;

    /// No guide is forced on the player.
    static bool NeedShowForceGuide(ConstData::eForceGuides /*guide*/) { return false; }
    static void FinishForceGuide(ConstData::eForceGuides guide);
    static void ClearForceGuides();

protected:
    void LoadPlayHistory();

private:
    bool HasPlayedTwoPictures(std::string_view asker) const;

    std::vector<std::string> m_listPlayedPicProgress;
};

} // namespace Palwick
