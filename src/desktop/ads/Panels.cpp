/*
 * Opens and removes the placeholders of the banner, the big banner and the native ad, each with
 * its own area and node. The game's calls set an area, and Show opens a node there and reports it
 * if the kind fills. The handlers hold this object's address, so it must stay in place for as long
 * as they can be called.
 */
#include "desktop/ads/Panels.h"

#include "desktop/ads/AdKinds.h"
#include "desktop/views/AdPlaceholder.h"
#include "engine/core/Device.h"

namespace Desktop {

using Classes::kBridge;

namespace {

// It is 0 when banners do not fill. On a screen 1920 pixels high, 153.6 is rounded to 154.
float BannerHeight()
{
    constexpr float kShareOfScreen = 0.08f;
    return kBanner.Fills() ? std::round(Device::S().ScreenSize().AsVec2().y * kShareOfScreen) : 0;
}

/// The game gives the left edge, the top edge, the width and the height.
Rect AreaFrom(const Arguments& arguments, size_t first)
{
    const Vec2 topLeft(arguments.Number(first), arguments.Number(first + 1));
    const Vec2 size(arguments.Number(first + 2), arguments.Number(first + 3));
    // The result starts at the bottom edge, with y growing upwards: a top edge of 1000 and a
    // height of 200 give a y of 800.
    return {topLeft.x, topLeft.y - size.y, size.x, size.y};
}

} // namespace

Panels::Panels(MethodTable& methods, Replies& replies)
    : m_replies(replies), m_banner{kBanner}, m_bigBanner{kBigBanner}, m_nativeAd{kNativeAd}
{
    methods.Add(kBridge, "getAdHeight", &BannerHeight);
    methods.Add(kBridge, "showAD", [this](const Arguments& arguments) { ShowBanner(arguments); });

    methods.Add(kBridge, "showBbanner", [this](const Arguments& arguments) {
        m_bigBanner.area = AreaFrom(arguments, 2);
        Show(m_bigBanner, arguments.Text(0));
    });
    // Uses the area from the last showBbanner. Before the first one the area is empty, and Show
    // opens nothing.
    methods.Add(kBridge, "resumeBbanner", [this](const Arguments& arguments) { Show(m_bigBanner, arguments.Text(1)); });
    methods.Add(kBridge, "hideBbanner", [this] { Hide(m_bigBanner); });

    methods.Add(kBridge, "hasNativeAd", [] { return kNativeAd.Fills(); });
    // This stores the area and no more; showNativeAd has to follow for a panel to open there.
    methods.Add(
        kBridge, "setNativeAdRect", [this](const Arguments& arguments) { m_nativeAd.area = AreaFrom(arguments, 0); });
    methods.Add(kBridge, "showNativeAd", [this](const Arguments& arguments) { Show(m_nativeAd, arguments.Text(1)); });
    methods.Add(kBridge, "hideNativeAd", [this] { Hide(m_nativeAd); });
}

void Panels::ShowBanner(const Arguments& arguments)
{
    const Vec2 screen = Device::S().ScreenSize().AsVec2();
    const bool isAtTop = arguments.Flag(1);
    m_banner.area = {0, isAtTop ? screen.y - BannerHeight() : 0, screen.x, BannerHeight()};
    if (arguments.Flag(0))
        Show(m_banner, arguments.Text(3));
    else
        Hide(m_banner);
}

void Panels::Show(Panel& panel, const std::string& token)
{
    // Hiding first keeps each panel to one node, and takes the old one down even when the checks
    // below stop a new one.
    Hide(panel);
    if (!panel.kind.Fills() || panel.area.width <= 0 || panel.area.height <= 0) return;
    panel.node = OpenAdPanel(std::string(panel.kind.name) + "Placeholder", panel.area);
    m_replies.Send(panel.kind.Message("Shown"), AdPayload(token));
}

void Panels::Hide(Panel& panel)
{
    if (panel.node) panel.node->Destroy();
    panel.node = nullptr;
}

} // namespace Desktop
