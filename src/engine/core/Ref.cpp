/*
 * Raises the error for using an empty Ref, in one place.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"

namespace Engine {

void ThrowEmptyRef()
{
    throw Error("EmptyReference", "the object is gone, or was never set");
}

} // namespace Engine
