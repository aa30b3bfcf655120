#pragma once

#include "framework/Prelude.h"
#include "framework/singletons/ISingleton.h"

namespace Zeltor {

/// What all persistent singletons share: the nodes that they are made on, and the flag that stops their making.
class OrvSingleton : public Component, public ISingleton {
public:
    static bool IsApplicationQuit();
    static void SetApplicationQuit(bool isQuit);

    /// A new `T` on the node at `path`, which is made if need be; without a path, on a root named after the class.
    template <class T>
    static T& CreateComponentOnGameObject(std::string_view path, bool shouldKeep)
    {
        return NodeFor(typeid(T), path, shouldKeep).template Add<T>();
    }

protected:
    static Node& NodeFor(const std::type_info& type, std::string_view path, bool shouldKeep);
    [[noreturn]] static void ThrowQuitting(const std::type_info& type);
};

} // namespace Zeltor
