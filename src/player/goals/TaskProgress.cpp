/*
 * Keeps a count and a claimed flag under one key, loading them on construction and saving after
 * each change.
 */
#include "player/goals/TaskProgress.h"

#include "engine/core/Strings.h"
#include "framework/storage/Stored.h"

namespace Palwick {

// A negative target becomes 0, since the clamp in LoadInfo needs an upper bound that is not below
// 0.
TaskProgress::TaskProgress(std::string key, int target) : m_key(std::move(key)), m_target(std::max(target, 0))
{
    LoadInfo();
}

void TaskProgress::CalimReward()
{
    if (!IsFinished()) return;
    m_bClaimed = true;
    SaveInfo();
}

void TaskProgress::Clear()
{
    m_nFinishCount = 0;
    m_bClaimed = false;
    SaveInfo();
}

// With a target of 2, three steps of 1 return false, true and false.
bool TaskProgress::Advance(int progress)
{
    if (IsFinished()) return false;
    m_nFinishCount = std::min(m_nFinishCount + progress, m_target);
    SaveInfo();
    return IsFinished();
}

void TaskProgress::LoadInfo()
{
    const auto parts = StoredList{m_key}.Get();
    // The form is "count,flag", such as "2,1"; any other number of parts leaves the members as
    // they were.
    if (parts.size() != 2) return;
    m_nFinishCount = std::clamp(ParseInt(parts[0]).value_or(0), 0, m_target);
    m_bClaimed = ParseInt(parts[1]) == 1;
}

void TaskProgress::SaveInfo() const
{
    StoredText{m_key}.Set(std::to_string(m_nFinishCount) + (m_bClaimed ? ",1" : ",0"));
}

} // namespace Palwick
