/*
 * Looks up the pointer position and the canvas or camera above a node, and writes JSON as text.
 */
#include "framework/util/Utilities.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Palwick::Utilities {

Vec2 MousePosition()
{
    const std::vector<Touch>& touches = Input::S().Touches();
    return touches.empty() ? Vec2() : touches.front().position;
}

Canvas* GetCanvas(AnyNode node)
{
    return node->FindUpwards<Canvas>();
}

Camera* GetCanvasCamera(AnyNode node)
{
    return node->FindUpwards<Camera>();
}

std::string ConvertToJsonString(const Json& value, bool addsQuoteEscapes)
{
    const std::string text = value.Text();
    // Backslashes go first, or those added before the quotes would be doubled as well. {"a":1}
    // becomes {\"a\":1}.
    return addsQuoteEscapes ? ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"") : text;
}

} // namespace Palwick::Utilities
