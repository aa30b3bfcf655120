/*
 * Passes a click on to `clicked`, but only while the control is usable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnClick(const PointerEvent&)
{
    if (IsUsable()) clicked();
}

} // namespace Engine
