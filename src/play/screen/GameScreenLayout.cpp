/*
 * Builds the nodes of the colouring screen and binds them to the members that the rest of
 * `GameScreen` works with. `Initialize` uses those members, so the layout has to exist before it.
 * `GameplayLayout` groups the widgets that fade out together when the picture is finished; the
 * picture, the result and the level-complete view lie outside that group and so outlast the fade.
 */
#include "platform/ads/FixBanner.h"
#include "play/effects/GameBackGround.h"
#include "play/offers/GameOffers.h"
#include "play/palette/ColorList.h"
#include "play/picture/PictureArea.h"
#include "play/screen/DownloadCover.h"
#include "play/screen/GameScreen.h"
#include "play/screen/ProgressDisplay.h"
#include "play/screen/ResultPicture.h"
#include "play/screen/TestButtons.h"
#include "play/tools/GameTools.h"
#include "rewards/complete/LevelCompleteUIB.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/motion/Rotate.h"

namespace Palwick {
namespace {

// A button's height with a margin above and below it.
constexpr float kTopBarHeight = kTouchSize + 2 * Space::Margin;
constexpr float kProgressWidth = 340;
constexpr Vec2 kCorner{Space::Margin, Space::Margin};
/// Zoomed in, the picture runs under the top bar, but is not drawn where the palette would hide it.
constexpr Insets kAbovePalette{0, 0, 0, ColorList::kHeight};
// Applies inside the clipped box, which itself reaches to the top of the screen. The picture area
// therefore starts below the bar, while a zoomed picture may be drawn beneath it.
constexpr Insets kBelowTopBar{0, kTopBarHeight, 0, 0};
// Keeps the finished picture clear of the top bar and of the level-complete view's own bar.
constexpr Insets kResultInsets{Space::Margin, kTopBarHeight, Space::Margin, LevelCompleteUIB::kBarHeight};

View Backdrop()
{
    return Shape(Colors::Card).Fill().BlocksTouches().Do([](Node& node) {
        // The effect works on the backdrop's own image, so it is handed over as soon as the
        // component is added.
        node.Add<GameBackGround>().rawImageBG = node.Get<Image>();
    });
}

View Spinner()
{
    const auto makeArc = [](Image& arc) {
        arc.SetOutlineWidth(Space::Small);
        arc.SetFill(Image::Fill::Radial);
        // The missing quarter makes the turning visible; a closed ring would seem to stand still.
        arc.SetFillAmount(0.75f);
    };
    const auto spin = [](Rotate& rotate) {
        rotate.forever = true;
        rotate.rotateSpeed = 360;
    };
    const View arc = Shape(Colors::Accent, Corner::Round).Size(IconSize::Large).Set<Image>(makeArc);
    return Card(Box(arc.With<Rotate>().Set<Rotate>(spin))).Size(IconSize::Emblem);
}

} // namespace

// Later children lie above earlier ones. The loading indicator blocks touches to everything before
// it, and the loading back button follows it so that it can still be pressed. Both are outside the
// box that carries `FixBanner`.
View GameScreen::Layout()
{
    // clang-format off
    return Box(
        Backdrop(),
        Gradient(Colors::AccentTint, Colors::GoldTint).Alpha(0).As("WinBG", m_goWinBG),
        Box(Box(Make<PictureArea>().Bind(m_pictureArea).Fill(kBelowTopBar)).Clipped().Fill(kAbovePalette),
            GameplayLayout().Alpha().As("GameplayUI", m_gameplayUI).Fill(),
            Make<ResultPicture>().Bind(m_resultPicture).Fill(kResultInsets),
            Make<LevelCompleteUIB>().Bind(m_levelCompleteUIB).Fill())
            .Fill().With<FixBanner>().As("AboveBanner", m_fixBanner),
        Box(Spinner()).BlocksTouches().As("LevelLoadingIndicator", m_levelLoadingIndicator).Fill().Hidden(),
        BackButton().As("ButtonLoadErrorBack", m_buttonLoadErrorBack).OnClick(this, &GameScreen::OnClickForceBack)
            .Pin(Anchor::TopLeft, kCorner).Hidden())
    .With<DownloadCover>().Bind(m_downloadCover);
    // clang-format on
}

// The progress is centred on the top bar's middle, half its height down, and the test buttons
// begin where the bar ends. The button that resets the zoom is raised by the palette's height, or
// the palette would cover it.
View GameScreen::GameplayLayout()
{
    // clang-format off
    return Box(
        BackButton().Named("ButtonBack").OnClick(this, &GameScreen::OnClickForceBack).Pin(Anchor::TopLeft, kCorner),
        Make<ProgressDisplay>().Bind(m_progress).Width(kProgressWidth).At(Anchor::Top, {0, -kTopBarHeight / 2}),
        Make<TestButtons>().Bind(m_testButtons).Pin(Anchor::Top, {0, kTopBarHeight}),
        IconButton("zoom_out_map").As("ButtonResetZoom", m_buttonResetZoom)
            .OnClick(this, [this] { m_pictureArea->ResetZoom(); })
            .Pin(Anchor::BottomRight, kCorner + Vec2(0, ColorList::kHeight)),
        Make<ColorList>().Bind(m_colorList).DockBottom(),
        Make<GameOffers>().Bind(m_offers).Fill({0, Space::Huge, 0, 0}),
        Make<GameTools>().Bind(m_tools).Fill());
    // clang-format on
}

} // namespace Palwick
