#pragma once

#include "framework/Prelude.h"

namespace Zeltor {

/// What all persistent singletons share: the nodes that they are made on, and the flag that stops their making.
class OrvSingleton : public Component {
public:
    static bool IsApplicationQuit();
    static void SetApplicationQuit(bool isQuit);

protected:
    /// Once, after `OnCreate`, when `S()` already gives this instance.
    virtual void OnSingletonInit() {}

    /// The node at `path`, or without one a root named after the class. Either outlives scene changes.
    static Node& PersistentNode(std::string_view path, const std::type_info& type);
    [[noreturn]] static void ThrowQuitting(const std::type_info& type);
};

} // namespace Zeltor
