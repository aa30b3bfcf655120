/*
 * Applies the layout to the widget's node, whose present name wins.
 */
#include "engine/ui/Widget.h"

namespace Engine {

void Widget::OnAttach()
{
    Layout().Named(GetNode().Name()).ApplyTo(GetNode());
}

} // namespace Engine
