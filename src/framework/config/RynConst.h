#pragma once

/// The bundles that the whole game knows by name.
struct RynConst {
    /// Shipped only: the experience, daily-goal and ad-rule tables.
    static constexpr const char* kABDatas = "datas";
    /// Shipped, and updated from the mirrors: the picture lists, the feed's tables and the translations.
    static constexpr const char* kABUpdateConfigs = "update_configs";
    static constexpr const char* kAssetBundleTrophy = "trophy";
};
