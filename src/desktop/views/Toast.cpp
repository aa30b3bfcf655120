/*
 * Shows a passing message in an overlay. Show destroys earlier toasts and builds a new one at zero
 * alpha, OnCreate hooks it into the application's polling, and Poll fades it and finally destroys
 * its root.
 */
#include "desktop/views/Toast.h"

#include "desktop/views/Overlay.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Group.h"

namespace Desktop {

using namespace Look;

namespace {

constexpr float kDuration = 2.5f;
constexpr float kFade = 0.2f;
/// Clear of the navigation bar and the palette.
constexpr float kHeightAboveBottom = 220;

} // namespace

void Toast::Show(const std::string& message)
{
    if (App().IsQuitting()) return;
    for (Node* root : Scene::S().Roots())
        if (root->Name() == "Toast") root->Destroy();

    OpenOverlay("Toast", OverlayOrder::Toast,
        Column(0, Words(message, kBodySize, kWhite).Named("Message"))
            .Named("Bubble")
            .Padding({kPadding, kMargin})
            .Backed(kInk.WithAlpha(0.94f), kPadding)
            .Pin(Anchor::Bottom, {0, kHeightAboveBottom})
            .Alpha(0)
            .With<Toast>());
}

void Toast::OnCreate()
{
    App().polling.Add(this, &Toast::Poll);
}

void Toast::Poll()
{
    m_age += Time::RealDelta();
    // One formula serves both fades, by the distance to the nearer end: an age of 0.1 gives 0.5,
    // the middle is clamped to 1, and 2.4 gives 0.5 again.
    GetNode().Get<Group>().SetAlpha(Clamp01(std::min(m_age, kDuration - m_age) / kFade));
    if (m_age >= kDuration) GetNode().Root().Destroy();
}

} // namespace Desktop
