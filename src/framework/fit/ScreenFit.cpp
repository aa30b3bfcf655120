/*
 * Adjusts nodes to the screen, each component acting once, at its start or creation. The two notch
 * components do nothing unless the platform reports such a screen, and they share one calculation
 * of the insets; the other two go by sizes and proportions alone.
 */
#include "framework/fit/ScreenFit.h"

#include "engine/core/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/util/Utils.h"
#include "platform/bridge/NimJni.h"

namespace Zeltor {

namespace {

/// In whole canvas units.
Insets ScreenInsets()
{
    // On a canvas 1920 high, a safe area with y 80 and height 1780 gives insets of 80 and 60.
    const Rect safe = NimJni::GetSafetyArea();
    return {0, std::trunc(safe.y), 0, std::trunc(Utils::GetCanvasSize().y - (safe.y + safe.height))};
}

} // namespace

void FixIphoneX::OnStart()
{
    if (!NimJni::IsIphoneX()) return;
    const Insets insets = ScreenInsets();
    const Vec2 top(0, insets.top);
    const Vec2 bottom(0, insets.bottom);

    Node& node = GetNode();
    switch (m_fixType) {
    case FixType::Bottom: node.SetAnchoredPosition(node.AnchoredPosition() + bottom); break;
    case FixType::Top: node.SetAnchoredPosition(node.AnchoredPosition() - top); break;
    case FixType::Full: node.SetOffsets(node.OffsetMin() + bottom, node.OffsetMax() - top); break;
    case FixType::TopFill: node.SetOffsets(node.OffsetMin(), node.OffsetMax() + top); break;
    }
}

void SafeArea::OnStart()
{
    if (NimJni::IsIphoneX()) GetNode().SetSizeDelta({GetNode().OffsetMin().x, ScreenInsets().bottom});
}

void ScaleBg::OnStart()
{
    const Node* canvas = Scene::S().FindNode("Canvas");
    const Vec2 size = GetNode().Size();
    // The sizes are divisors below, so a node without an area is left as it is.
    if (!canvas || size.x <= 0 || size.y <= 0) return;

    // The greatest ratio is the smallest scale at which neither side falls short: a 1000 by 1000
    // node on a 1080 by 1920 canvas has ratios 1.08 and 1.92, and becomes 1920 by 1920.
    const auto [least, greatest] = std::minmax({canvas->Size().x / size.x, canvas->Size().y / size.y});
    const bool overhangs = least > 0 && least < 1 && !Approximately(least, 1);
    GetNode().SetSize(overhangs ? size / least : size * greatest);
}

void ScaleCanvas::OnCreate()
{
    constexpr float kWidestShape = kReferenceSize.x / kReferenceSize.y * 1.2f;
    const Vec2 screen = Device::S().ScreenSize().AsVec2();
    GetNode().Get<Canvas>().SetMatch(screen.x / screen.y > kWidestShape ? Canvas::Match::Height : Canvas::Match::Width);
}

} // namespace Zeltor
