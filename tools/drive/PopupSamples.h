#pragma once

#include "engine/core/Args.h"
#include "framework/events/eUIPopupClassName.h"

namespace Drive {

/// Inputs of the kind that a pop-up's opener would give it; none for one that takes none.
Engine::Args SampleInputs(Zeltor::eUIPopupClassName number);

} // namespace Drive
