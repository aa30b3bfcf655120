#pragma once

#include "content/level/LevelInfoPtr.h"
#include "framework/storage/Stored.h"

namespace Palwick {

/// The player's long-term statistics, named as the analytics name them. The `DataManager` owns the one instance.
class Player : public Object {
public:
    static constexpr StoredInt play_days{"QV_PLAYER_play_days"};
    /// Today's.
    static constexpr StoredInt crown_super_num{"QV_PLAYER_crown_super_num"};
    static constexpr StoredInt earned_coin{"QV_PLAYER_earned_coin"};
    static constexpr StoredInt total_login{"QV_PLAYER_total_login"};
    static constexpr StoredInt total_fs_ad_time{"QV_PLAYER_total_fs_ad_time"};
    static constexpr StoredInt total_rv_ad_time{"QV_PLAYER_total_rv_ad_time"};
    /// Taps that filled a region.
    static constexpr StoredInt total_plays{"QV_PLAYER_total_plays"};
    static constexpr StoredInt all_star_count{"QV_PLAYER_all_star_count"};
    static constexpr StoredInt save_pic_count{"QV_PLAYER_save_pic_count"};
    static constexpr StoredInt save_video_count{"QV_PLAYER_save_video_count"};
    static constexpr StoredText account_id{"QV_PLAYER_account_id"};
    /// Every hint that the player has had. Until they gain one, that is those that they hold.
    static StoredInt AllHintCount();

    static std::string Key(std::string_view name) { return std::string("QV_PLAYER_").append(name); }

    static void OnNewDay();
    static void FlushSessionTime();

    /// Logs the analytics in, now or when the game plugin has an account id.
    void LoadAccountId();
    /// Stops waiting for that id.
    void Reset();

    static void ClickCategory(const std::string& category);
    /// "animal_3,all_7".
    static std::string GetClickCategoryCount();

    /// Each start of a picture has the next number.
    static int CreateEnterLevelId();
    static int GetEnterLevelId();
    static void LevelBegin(const LevelInfoPtr& level);
    static void LevelEnd(const LevelInfoPtr& level);
    /// No event reports this.
    static void LevelStartFailed(const LevelInfoPtr& /*level*/, int /*failedType*/) {}

    // Of this visit only.
    std::string level_entrance_type;
    std::string level_entrance_category;
    int level_use_long_press_count = 0;
    int level_save_pic_count = 0;
    int level_save_video_count = 0;
    int right_hint_novideo_count = 0;

private:
    static void SetTaData(const std::string& accountId);
    void AccountIdCallback(const std::string& accountId);
};

} // namespace Palwick
