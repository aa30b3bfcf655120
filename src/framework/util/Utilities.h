#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

/// Odds and ends of the interface and the save files.
namespace Palwick::Utilities {

/// The screen position of the first finger; (0, 0) while none is down.
Vec2 MousePosition();

/// The nearest one on or above the node, or null.
Canvas* GetCanvas(AnyNode node);
/// The camera that draws the node into a texture; null for a node that is drawn straight on the screen.
Camera* GetCanvasCamera(AnyNode node);

constexpr float EaseOut(float t)
{
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

template <class T>
constexpr void SwapValue(T& a, T& b)
{
    std::swap(a, b);
}

/// Compact JSON. With `addsQuoteEscapes` the text is fit to stand inside a JSON string.
std::string ConvertToJsonString(const Json& value, bool addsQuoteEscapes = false);

} // namespace Palwick::Utilities
