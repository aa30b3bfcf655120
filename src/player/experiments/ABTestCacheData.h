#pragma once

#include "engine/core/Calendar.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The variant of an A/B test that an install is in. Its members are named as they are stored.
struct ABTestCacheData {
    static ABTestCacheData FromJson(const Json& json);
    Json ToJson() const;

    /// The record for a variant of an entry of "ABTestConfig"; `position` counts from 1.
    static ABTestCacheData For(const Json& entry, const Json& variant, int position, const Date& today);

    /// Turns a window that is counted in days from today into dates.
    void SetTime(int timeType, const Date& today);
    bool IsValid(const Date& today) const;

    std::string ABKey;
    /// The first and last days of the test, and the last on which the record holds.
    std::string ABStartTime;
    std::string ABOverTime;
    std::string ABExpirtedTime;
    std::string ABValue;
    int ABBuildVersion = 0;
    std::string RecordDesc;
    std::string IndexKey;
};

} // namespace Palwick
