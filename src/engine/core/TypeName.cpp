/*
 * Turns a type's mangled name into a readable one, whole or without its scope.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' keeps template arguments whole: "A::B<C::D>" gives
    // "B<C::D>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Engine
