#pragma once

#include "engine/core/Json.h"

enum class KelCBStoreJumpAction { InApp, JumpOut };

/// One of the maker's other games, as the plugin describes it.
struct KelCBItemMoreGame {
    static constexpr std::string_view kAdgroup = "more";

    std::optional<std::string> package;
    std::optional<std::string> imageURL;
    std::optional<std::string> storeURL;
    std::optional<std::string> name;
    KelCBStoreJumpAction storeJumpAction = KelCBStoreJumpAction::InApp;
    std::optional<std::string> adjustTracker;
    std::optional<std::string> adjustCreative;
    int tag = 0;
    std::optional<std::string> localImagePath;

    /// False for null.
    bool ParseJson(const Engine::Json& data);
    Engine::Json ToJson() const;
};
