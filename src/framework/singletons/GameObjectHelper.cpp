/*
 * Resolves a slash-separated path one name at a time, each node found or built being the parent
 * for the next name.
 */
#include "framework/singletons/GameObjectHelper.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

namespace Zeltor::GameObjectHelper {

namespace {

Node& Build(Node* parent, const std::string& name, bool shouldKeep)
{
    if (parent) return parent->AddChild(name);
    Node& root = Scene::S().AddRoot(name);
    if (shouldKeep) root.KeepAcrossScenes();
    return root;
}

} // namespace

Node* FindGameObject(Node* root, std::string_view path, bool shouldBuild, bool shouldKeep)
{
    if (path.empty()) return nullptr;
    Node* current = root;
    for (const std::string& name : Split(path, '/')) {
        Node* next = current ? current->FindChild(name) : Scene::S().FindNode(name);
        if (!next && !shouldBuild) return nullptr;
        // With "[Game]" present and "DataManager" missing, one child is added to "[Game]".
        // `shouldKeep` then has no effect, since it applies only to a new root.
        current = next ? next : &Build(current, name, shouldKeep);
    }
    return current;
}

} // namespace Zeltor::GameObjectHelper
