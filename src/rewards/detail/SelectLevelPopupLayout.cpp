/*
 * Builds the view of the picture pop-up: the framed picture above, a card of actions below and the
 * corner buttons over both. The calls to As and Bind fill the members that the pop-up's other
 * methods switch on and off, so each of those members needs its place in this tree. Several views
 * share one spot and rely on that switching to keep them apart.
 */
#include "play/screen/ResultPicture.h"
#include "rewards/bag/BagArt.h"
#include "rewards/complete/PictureExport.h"
#include "rewards/complete/VideoProgressBar.h"
#include "rewards/detail/SelectLevelPopup.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/effects/ShadeColor.h"

namespace Palwick {

namespace {

// With 30 taken off on either side, the picture itself is 500 wide.
constexpr float kFrameSize = 560;
/// The picture reaches just under the frame's inner edge.
constexpr float kFrameWidth = 30;
// Heights count upwards from the centre of the screen. The frame spans 160 ± 280, from -120 to
// 440, and the card -315 ± 150, from -465 to -165, which leaves 45 between them.
constexpr float kPictureY = 160;
constexpr Vec2 kCardSize{592, 300};
constexpr float kCardY = -315;
constexpr float kRowY = -233;
constexpr float kMainButtonY = -395;
constexpr float kMainButtonWidth = 440;
// Must stay below kRowStep, or neighbouring captions would touch; 140 against 145 leaves a gap of
// 5. With four buttons the outer centres lie 217.5 from the middle, so the captions end at 287.5,
// just inside the card's half width of 296.
constexpr float kCaptionWidth = 140;
/// From the centre of one button of the row to the next, room for a caption each.
constexpr float kRowStep = 145;

/// No wider than a finger, for two of them may stand that close.
View RowButton(std::string icon, std::string caption)
{
    // clang-format off
    return Tappable(Box(
        Icon(std::move(icon), IconSize::Medium, Colors::Accent),
        Caption(std::move(caption)).Tint(Colors::Ink).Named("Text").MaxWidth(kCaptionWidth).At(Anchor::Bottom, {0, -Space::Large})))
        .Size(kTouchSize).Backed(Colors::AccentTint, Corner::Round);
    // clang-format on
}

// Continue and Share both stand here. One needs an unfinished picture and the other a finished
// one, so they are not active together.
View MainButton(std::string caption)
{
    return PrimaryButton(std::move(caption)).Width(kMainButtonWidth).At(Anchor::Center, {0, kMainButtonY});
}

// Skip and Replay are both put in the top right corner, and ShowReplayButton activates at most one
// of them.
View InCorner(const View& button, Vec2 corner)
{
    return button.Pin(corner, {Space::Margin, Space::Margin});
}

} // namespace

// The page colour blocks touches from reaching what is behind the pop-up. The frame follows the
// picture in the card, so that it covers the picture's edge. The toast stands at 160 - 560 / 3,
// about -27, over the lower part of the frame.
View SelectLevelPopup::Layout()
{
    // clang-format off
    return Box(
        Shape(Colors::Page).Fill().BlocksTouches(),
        Make<BagBackground>().As("Background", m_background).Fill(),
        Card(Box(
            Icon("image", IconSize::Emblem, Colors::Track).As("LoadingIndicator", m_loadingIndicator),
            Make<ResultPicture>().As("PictureContainer", m_picture).Fill(kFrameWidth),
            Picture().With<ShadeColor>().As("ImageFrame", m_imageFrame).Fill()))
            .Rounded(Space::Huge).Size(kFrameSize).At(Anchor::Center, {0, kPictureY}),
        Actions().Fill(),
        PageColumn(Box(
            InCorner(BackButton(), Anchor::TopLeft).Named("ButtonClose").OnClick(this, &SelectLevelPopup::OnClickClose),
            InCorner(IconButton("skip_next"), Anchor::TopRight).As("ButtonSkip", m_buttonSkip)
                .OnClick(this, &SelectLevelPopup::EndReplay),
            InCorner(IconButton("replay"), Anchor::TopRight).As("ButtonReplay", m_buttonReplay)
                .OnClick(this, &SelectLevelPopup::Replay))),
        Make<Toast>().As("Notification", m_notification).At(Anchor::Center, {0, kPictureY - kFrameSize / 3}))
        .With<PictureExport>().Bind(m_export);
    // clang-format on
}

// Restart and Delete first ask through Confirm, whereas Continue closes at once with its action.
// The progress bar is centred on the row, so the two must not be shown together.
View SelectLevelPopup::Actions()
{
    // clang-format off
    return Box(
        Card(Box()).Rounded(Corner::Dialog).Bind(m_actionsCard).Size(kCardSize.x, kCardSize.y).At(Anchor::Center, {0, kCardY}),
        // Only the buttons that the picture offers take a place, so that they stand evenly whichever are hidden.
        Row(kRowStep - kTouchSize,
            RowButton("restart_alt", Term("Restart")).As("ButtonRestart", m_buttonRestart).OnClick(this, [this] { Confirm(false); }),
            RowButton("delete", Term("Delete")).As("ButtonDelete", m_buttonDelete).OnClick(this, [this] { Confirm(true); }),
            RowButton("image", Term("SavePhoto")).As("ButtonSavePicture", m_buttonSavePicture)
                .OnClick(this, [this] { m_export->SavePhoto(m_levelInfo); }),
            RowButton("videocam", Term("SaveVideo")).As("ButtonSaveVideo", m_buttonSaveVideo)
                .OnClick(this, &SelectLevelPopup::DoSaveVideo))
            .At(Anchor::Center, {0, kRowY}),
        Make<VideoProgressBar>().Bind(m_saveVideoBar).At(Anchor::Center, {0, kRowY}),
        MainButton(Term("Continue")).As("ButtonContinue", m_buttonContinue).OnClick(ClosingWithAction("continue")),
        MainButton(Term("Share")).As("ButtonShare", m_buttonShare).OnClick(this, [this] { m_export->Share(m_levelInfo); }));
    // clang-format on
}

} // namespace Palwick
