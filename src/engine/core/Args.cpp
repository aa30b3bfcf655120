/*
 * Builds the error for `Args::Get`, naming the index and the wanted type but not what was found
 * there.
 */
#include "engine/core/Args.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

namespace Engine {

void Args::ThrowMismatch(int index, const std::type_info& wanted)
{
    throw Error("ArgumentError", fmt::format("value {} is not a {}", index, FullTypeName(wanted)));
}

} // namespace Engine
