#pragma once

#include "engine/core/Delegate.h"

#include <string>
#include <vector>

namespace Desktop {

struct NoticeChoice {
    /// Of the button's node.
    std::string name;
    std::string caption;
    Engine::Action chosen;
};

/// A card over the whole game with a button for each choice, the first of them stressed. Any of them closes it, and the
/// back key chooses the last. Nothing happens while a notice of that name is up already.
void ShowNotice(const std::string& name, const std::string& title, const std::string& words,
    const std::vector<NoticeChoice>& choices);

} // namespace Desktop
