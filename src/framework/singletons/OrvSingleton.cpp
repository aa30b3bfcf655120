/*
 * Supplies the class-independent half of the persistent singletons: a quit flag held as a service,
 * and the node that a new one is put on. While the flag is set, `TOrvSingleton::Find` makes
 * nothing, and `S()` ends in `ThrowQuitting` if there is no instance.
 */
#include "framework/singletons/OrvSingleton.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "framework/singletons/GameObjectHelper.h"

namespace Zeltor {

namespace {

struct QuitFlag : Service<QuitFlag> {
    bool isSet = false;
};

} // namespace

bool OrvSingleton::IsApplicationQuit()
{
    return QuitFlag::S().isSet;
}

void OrvSingleton::SetApplicationQuit(bool isQuit)
{
    QuitFlag::S().isSet = isQuit;
}

Node& OrvSingleton::NodeFor(const std::type_info& type, std::string_view path, bool shouldKeep)
{
    // Building is asked for, so it is an empty path that leads to the root below.
    if (Node* node = GameObjectHelper::FindGameObject(nullptr, path, true, shouldKeep)) return *node;
    Node& own = Scene::S().AddRoot("Singleton of " + TypeName(type));
    if (shouldKeep) own.KeepAcrossScenes();
    return own;
}

void OrvSingleton::ThrowQuitting(const std::type_info& type)
{
    throw Error("InvalidOperation", TypeName(type) + " is not made while the game quits");
}

} // namespace Zeltor
