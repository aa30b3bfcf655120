#pragma once

#include "content/feed/Levels.h"
#include "content/level/LevelInfo.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

namespace Testing {

/// What the feed reads of a picture. Its name is "p" and its id.
struct FeedSample {
    int id = 0;
    int t1 = 1;
    int t2 = 0;
    int t3 = 0;
    int t4 = 0;
    const char* tags = "";
    int weight = 0;
    int retain = 0;
    bool isValid = true;
};

inline Palwick::Levels MakeLevels(const std::vector<FeedSample>& samples)
{
    Palwick::Levels levels;
    for (const FeedSample& sample : samples) {
        const auto& level = levels.emplace_back(std::make_shared<Palwick::LevelInfo>());
        level->configData.SetConfigData(Engine::Json::MakeObject({{"ID", sample.id}, {"vaild", int{sample.isValid}},
            {"pictureUniqueName", fmt::format("p{}", sample.id)}, {"t1", sample.t1}, {"t2", sample.t2},
            {"t3", sample.t3}, {"t4", sample.t4}, {"mainTag", sample.tags}, {"weight", sample.weight}}));
        level->t4Retain = sample.retain;
    }
    return levels;
}

/// Ids from 1, the four styles in turn, and the earlier the weightier.
inline Palwick::Levels NumberedLevels(int count)
{
    std::vector<FeedSample> samples;
    for (int id = 1; id <= count; ++id)
        samples.push_back({.id = id, .t1 = (id - 1) % 4 + 1, .t4 = id, .weight = count - id});
    return MakeLevels(samples);
}

/// Both ends included.
inline std::vector<int> IdRange(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

} // namespace Testing
