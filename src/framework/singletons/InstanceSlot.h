#pragma once

#include "framework/Prelude.h"

namespace Zeltor {

/// Where a run remembers which component is the singleton of class `T`.
template <class T>
struct InstanceSlot : Service<InstanceSlot<T>> {
    Ref<T> instance;
};

} // namespace Zeltor
