#pragma once

#include "daily/tasks/TaskIds.h"
#include "framework/Prelude.h"

namespace Palwick {

/// Stored values under one prefix: a task's own, or those that all tasks share. A flag is on when it is exactly 1.
class TaskSettings {
public:
    static TaskSettings Public() { return TaskSettings("Public_Task_"); }
    static TaskSettings Of(eTaskID id) { return TaskSettings("Task_" + std::to_string(static_cast<int>(id)) + "_"); }
    /// Names are whole keys.
    static TaskSettings Raw() { return TaskSettings(""); }

    std::string RealKey(std::string_view name) const { return m_prefix + std::string(name); }

    int GetInt(std::string_view name, int fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    std::string GetString(std::string_view name, std::string_view fallback = {}) const;
    bool GetBool(std::string_view name, bool fallback = false) const { return GetInt(name, fallback) == 1; }

    void SetInt(std::string_view name, int value, bool backup = true) const;
    void SetFloat(std::string_view name, float value, bool backup = true) const;
    void SetString(std::string_view name, std::string_view value, bool backup = true) const;
    void SetBool(std::string_view name, bool value, bool backup = true) const { SetInt(name, value, backup); }

private:
    explicit TaskSettings(std::string prefix) : m_prefix(std::move(prefix)) {}

    std::string m_prefix;
};

} // namespace Palwick
