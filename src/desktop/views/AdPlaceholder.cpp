#include "desktop/views/AdPlaceholder.h"

#include "desktop/views/Overlay.h"
#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"

namespace Desktop {

using namespace Look;

namespace {

constexpr float kDuration = 3;
constexpr float kRingSize = 200;
constexpr float kRingWidth = 14;
constexpr float kDigitSize = 88;
constexpr Color kFaint = kWhite.WithAlpha(0.14f);

View Ring(Color color)
{
    return Shape(color, kFullyRound).Fill().Set<Image>([](Image& image) { image.SetOutlineWidth(kRingWidth); });
}

View CloseButton()
{
    return Shape(kFaint, kFullyRound)
        .Named("ButtonClose")
        .Size(kTouchTarget)
        .Holding(Label("close", {.size = kTitleSize, .color = kWhite, .font = Font::Icons}));
}

} // namespace

AdPlaceholder& AdPlaceholder::Open(Ended ended)
{
    const View screen = Shape(kNight).Fill().BlocksTouches().With<AdPlaceholder>(ended);
    return *OpenOverlay("AdPlaceholder", OverlayOrder::FullScreenAd, screen).FindInTree<AdPlaceholder>();
}

void AdPlaceholder::OnAttach()
{
    const View countdown = Box(Ring(kFaint), Ring(kAccent).Bind(m_ring),
        Label("3", {.size = kDigitSize, .color = kWhite}).As("SecondsLeft", m_secondsLeft).Fill());
    Box(Column(kPadding, countdown.Size(kRingSize), Words(Term("DesktopAdTitle"), kTitleSize, kWhite),
            Words(Term("DesktopAdWords"), kBodySize, kWhite.WithAlpha(0.7f))),
        CloseButton().Pin(Anchor::TopRight, {kMargin, kMargin}).OnClick(this, [this] { End(false); }))
        .ApplyTo(GetNode());
    m_ring->SetFill(Image::Fill::Radial);
    m_ring->SetFillAmount(0);
}

void AdPlaceholder::Poll()
{
    // The cap keeps the ring's share within 1 and lets the age land on kDuration exactly.
    m_age = std::min(m_age + Time::RealDelta(), kDuration);
    m_ring->SetFillAmount(m_age / kDuration);
    // Rounded up, so at an age of 0.5 the label reads 3 and at 2.5 it reads 1. The last poll
    // leaves 0 seconds, which is still shown as 1.
    m_secondsLeft->SetNumber(std::max(1, static_cast<int>(std::ceil(kDuration - m_age))));
    if (m_age >= kDuration) End(true);
}

void AdPlaceholder::End(bool isWatched)
{
    GetNode().Root().Destroy();
    // Emptied before the call, so the callback runs on a moved-out copy and not on the member.
    std::exchange(m_ended, nullptr)(isWatched);
}

Node& OpenAdPanel(const std::string& name, Rect area)
{
    const Vec2 screen = Device::S().ScreenSize().AsVec2();
    // Anchors are shares of the screen, so pixels are divided by its size: on a screen 1000 pixels
    // wide, an x of 250 becomes 0.25.
    const Vec2 perPixel(1 / screen.x, 1 / screen.y);
    const View panel = Shape(kTrack)
                           .Fill()
                           .Do([=](Node& node) { node.SetAnchors(area.Min() * perPixel, area.Max() * perPixel); })
                           .BlocksTouches()
                           .Holding(Label(Term("DesktopAdTitle"), {.size = kCaptionSize, .color = kMuted}).Fill());
    return OpenOverlay(name, OverlayOrder::AdPanel, panel);
}

} // namespace Desktop
