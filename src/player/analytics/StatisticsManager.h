#pragma once

#include "content/level/LevelInfoPtr.h"
#include "framework/singletons/TSingleton.h"

namespace Palwick {

/// Reports how pictures are coloured: a record for each visit, and once a day the themes of all that are finished.
class StatisticsManager : public TSingleton<StatisticsManager> {
public:
    void StartLevel(const LevelInfoPtr& level);
    /// When a picture is finished or left.
    void EndLevel(const LevelInfoPtr& level) const;
    static void CompleteLevel();

private:
    void OnSingletonInit() override;

    /// From 1; 0 for a picture that was never entered.
    int EntryRank(int configId) const;

    std::vector<int> m_listEnterLevelIds;
};

} // namespace Palwick
