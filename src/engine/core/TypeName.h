#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// "Palwick::GameScreen".
std::string FullTypeName(const std::type_info& type);

/// "GameScreen".
std::string TypeName(const std::type_info& type);

} // namespace Engine
