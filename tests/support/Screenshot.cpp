/*
 * Reads the rendered screen back, to save it or to check the colour of a single pixel. Each look
 * takes a whole new screenshot.
 */
#include "support/Screenshot.h"

#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

using namespace Engine;

namespace Testing {

void SaveScreenshot(const std::string& path)
{
    Files::Write(path, Renderer::S().Screenshot().EncodePng());
}

Color32 PixelAt(Vec2 screenPosition)
{
    const Bitmap screen = Renderer::S().Screenshot();
    if (!Rect::Between({}, screen.size.AsVec2()).Contains(screenPosition))
        throw Error("ArgumentOutOfRange", "the point is off the screen");
    // Fractions are cut off: (10.7, 3.2) reads pixel (10, 3).
    return screen.At(static_cast<int>(screenPosition.x), static_cast<int>(screenPosition.y));
}

Color32 PixelAt(AnyNode node)
{
    // Without this, a node changed since the last frame would be looked for in its old place.
    ResolveLayout(*node);
    return PixelAt(WorldToScreen(node->WorldRect().Center()));
}

testing::Matcher<Color32> IsColor(Color expected, int tolerance)
{
    using namespace testing;
    // The bounds are whole numbers and are not clamped: 255 with a tolerance of 2 accepts 253 to
    // 257, so there only the lower bound matters.
    const auto near = [&](int value) { return AllOf(Ge(value - tolerance), Le(value + tolerance)); };
    const Color32 color = expected.To32();
    return AllOf(Field("r", &Color32::r, near(color.r)), Field("g", &Color32::g, near(color.g)),
        Field("b", &Color32::b, near(color.b)), Field("a", &Color32::a, near(color.a)));
}

} // namespace Testing
