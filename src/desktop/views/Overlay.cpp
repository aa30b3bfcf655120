/*
 * Builds the overlay roots and wrapped labels that the desktop's views share; the number of an
 * OverlayOrder is the sorting order within the native layer, so later enumerators lie further
 * forward.
 */
#include "desktop/views/Overlay.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Sorting.h"

namespace Desktop {

Node& OpenOverlay(const std::string& name, OverlayOrder order, const View& content)
{
    Node& root = Make<Canvas>().Named(name).Sorted(Layer::Native, static_cast<int>(order)).Holding(content).BuildRoot();
    root.KeepAcrossScenes();
    return root;
}

View Words(std::string text, float size, Color color)
{
    return Label(std::move(text), {.size = size, .color = color, .wraps = true}).MaxWidth(Look::kTextWidth);
}

} // namespace Desktop
