#pragma once

#include "framework/Prelude.h"

namespace Zeltor::GameObjectHelper {

/// Walks a path such as "[Game]/DataManager" from `root` or, without one, from an active node of the first name.
/// `shouldBuild` makes the nodes that are missing, and `shouldKeep` lets a new root outlive scene changes.
Node* FindGameObject(Node* root, std::string_view path, bool shouldBuild, bool shouldKeep);

} // namespace Zeltor::GameObjectHelper
