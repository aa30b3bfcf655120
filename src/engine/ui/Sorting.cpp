/*
 * Changes a subtree's drawing depth, asking for a new frame only when a running component's value
 * really differs.
 */
#include "engine/ui/Sorting.h"

#include "engine/core/Application.h"

namespace Engine {

void Sorting::SetLayer(Layer layer)
{
    if (std::exchange(m_layer, layer) != layer && IsRunning()) App().RequestDraw();
}

void Sorting::SetOrder(int order)
{
    if (std::exchange(m_order, order) != order && IsRunning()) App().RequestDraw();
}

} // namespace Engine
