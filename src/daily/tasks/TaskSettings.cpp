/*
 * Reads and writes PlayerPrefsMgr values under the key that RealKey builds, so one name can serve
 * many tasks: "IsFinished" of the task with id 3 is stored as "Task_3_IsFinished".
 */
#include "daily/tasks/TaskSettings.h"

#include "framework/storage/PlayerPrefsMgr.h"

namespace Palwick {

int TaskSettings::GetInt(std::string_view name, int fallback) const
{
    return PlayerPrefsMgr::GetInt(RealKey(name), fallback);
}

// Saves at once, so several writes in a row mean as many saves. SetBool comes through here too, as
// 1 or 0.
void TaskSettings::SetInt(std::string_view name, int value, bool backup) const
{
    PlayerPrefsMgr::SetInt(RealKey(name), value, backup);
    PlayerPrefsMgr::Save();
}

float TaskSettings::GetFloat(std::string_view name, float fallback) const
{
    return PlayerPrefsMgr::GetFloat(RealKey(name), fallback);
}

void TaskSettings::SetFloat(std::string_view name, float value, bool backup) const
{
    PlayerPrefsMgr::SetFloat(RealKey(name), value, backup);
    PlayerPrefsMgr::Save();
}

std::string TaskSettings::GetString(std::string_view name, std::string_view fallback) const
{
    return PlayerPrefsMgr::GetString(RealKey(name), fallback);
}

void TaskSettings::SetString(std::string_view name, std::string_view value, bool backup) const
{
    PlayerPrefsMgr::SetString(RealKey(name), value, backup);
    PlayerPrefsMgr::Save();
}

} // namespace Palwick
