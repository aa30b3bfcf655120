/*
 * Builds a root canvas of its own while enabled and writes a smoothed frame time on it.
 */
#include "ui/widgets/text/FPSDisplay.h"

#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sorting.h"
#include "engine/ui/Views.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kOrder = 32000;

} // namespace

void FPSDisplay::OnEnable()
{
    Node& overlay = Make<Canvas>().Named("FPSDisplay").Sorted(Layer::SystemLayer, kOrder).BuildRoot();
    overlay.KeepAcrossScenes();
    // A twenty-fifth of the screen's height, in whole pixels: 1080 gives 43. Dividing by the scale
    // factor turns that into canvas units.
    const int pixels = 2 * Device::S().ScreenSize().height / 50;
    const float size = static_cast<float>(pixels) / overlay.Get<Canvas>().ScaleFactor();
    Label("", {.size = size, .color = kWhite, .alignment = Anchor::BottomLeft, .shrinks = false})
        .Height(size)
        .DockBottom()
        .Bind(m_label)
        .BuildIn(overlay);
}

void FPSDisplay::OnDisable()
{
    if (m_label) m_label->GetNode().Root().Destroy();
}

void FPSDisplay::OnUpdate()
{
    // Each frame closes a tenth of the difference, so from 0 it takes about 22 frames to come
    // within a tenth of a steady value.
    m_deltaTime += (Time::RealDelta() - m_deltaTime) * kSmoothing;
    if (m_deltaTime > 0) m_label->SetText(fmt::format("{:.0f} fps ({:.1f} ms)", 1 / m_deltaTime, m_deltaTime * 1000));
}

} // namespace Palwick
