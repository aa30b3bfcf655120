#pragma once

#include <string>

namespace Palwick {

/// How far today's goal or task has come, and whether its reward was taken; stored as "count,claimed".
class TaskProgress {
public:
    int FinishCount() const { return m_nFinishCount; }
    bool IsFinished() const { return m_nFinishCount == m_target; }
    bool IsCalimed() const { return m_bClaimed; }
    bool IsClaimable() const { return IsFinished() && !IsCalimed(); }

    /// Marks a finished one as claimed. Paying is the caller's business.
    void CalimReward();
    void Clear();

protected:
    TaskProgress(std::string key, int target);

    /// True when this finished it.
    bool Advance(int progress);

private:
    void LoadInfo();
    void SaveInfo() const;

    std::string m_key;
    int m_target;
    int m_nFinishCount = 0;
    bool m_bClaimed = false;
};

} // namespace Palwick
