/*
 * Builds the buttons in layers: content is laid out, backed with a colour or a disc, and made
 * pressable by Tappable. All but ActionButton then get a touch margin from Reaching. The coloured
 * pills share PillButton for height, padding and label row, and each adds only its own colour,
 * shadow, outline or sound. Calls chained after PillButton work on the finished pill, so their
 * order matters.
 */
#include "ui/kit/Buttons.h"

#include "engine/ui/TouchArea.h"
#include "ui/kit/PressEffect.h"
#include "ui/sound/ButtonSound.h"

namespace Palwick {

namespace {

constexpr float kRegularHeight = 84;
constexpr float kCompactHeight = 56;
constexpr float kCloseSize = 48;
constexpr float kActionSize = 88;
constexpr float kActionWidth = 136;

// The margin is half of what the drawn size lacks to kTouchSize, but at least half of
// Space::Small. A size of 48 gives (72 - 48) / 2 = 12, while 84 lacks nothing and gives 8 / 2 = 4.
View Reaching(const View& button, float drawnSize)
{
    // The little extra makes up for the dip.
    const float margin = std::max(kTouchSize - drawnSize, Space::Small) / 2;
    return button.Set<TouchArea>([margin](TouchArea& area) { area.margin = margin; });
}

View Disc(const View& content, float size)
{
    return Box(content).Size(size).Backed(Colors::Card, Corner::Round).Shadowed(kSoftShadow);
}

} // namespace

View Tappable(const View& view)
{
    // PressEffect looks up the node's Control as it is attached, so Button has to come before it.
    return view.With<Button>().With<PressEffect>().With<ButtonSound>();
}

View PillButton(Color color, const std::vector<View>& content, ButtonSize size)
{
    const bool isCompact = size == ButtonSize::Compact;
    const float height = isCompact ? kCompactHeight : kRegularHeight;
    const View pill = Row(Space::Small, content).Padding({isCompact ? Space::Medium : Space::Large, 0}).Height(height);
    return Reaching(Tappable(pill.Backed(color, Corner::Round)), height);
}

View ButtonLabel(std::string text, ButtonSize size)
{
    const View label = size == ButtonSize::Compact ? Strong(std::move(text)) : Heading(std::move(text));
    return label.Tint(Colors::Card).Named("Text");
}

View PrimaryButton(std::string text, ButtonSize size)
{
    return PillButton(Colors::Accent, {ButtonLabel(std::move(text), size)}, size).Shadowed(kSoftShadow);
}

View SecondaryButton(std::string text, ButtonSize size)
{
    // This Tint follows the one inside ButtonLabel and replaces its white, which would vanish on
    // the white pill.
    return PillButton(Colors::Card, {ButtonLabel(std::move(text), size).Tint(Colors::Accent)}, size)
        .Outlined(Colors::Accent, kLineWidth, Corner::Round);
}

View ClaimButton(std::string text, ButtonSize size)
{
    // The sound is picked after PillButton, because Tappable adds the ButtonSound in there.
    return PillButton(Colors::Green, {ButtonLabel(std::move(text), size)}, size)
        .Shadowed(kSoftShadow)
        .Do(ButtonSound::Playing(eAudioClipName::AddCoin));
}

View VideoButton(std::string text, ButtonSize size)
{
    const float iconSize = size == ButtonSize::Compact ? IconSize::Small : IconSize::Medium;
    const View sign = Icon("play_circle", iconSize, Colors::Card).Named("VideoIcon");
    return PillButton(Colors::Gold, {sign, ButtonLabel(std::move(text), size)}, size).Shadowed(kSoftShadow);
}

View TextButton(std::string text)
{
    const View words = Strong(std::move(text)).Tint(Colors::Muted).Named("Text");
    return Reaching(Tappable(Row(0, words).Padding({Space::Medium, 0}).Height(kCompactHeight)), kCompactHeight);
}

View RoundButton(const View& content, float size)
{
    return Reaching(Tappable(Disc(content, size)), size);
}

View IconButton(std::string icon, Color color)
{
    return RoundButton(Icon(std::move(icon), IconSize::Medium, color));
}

View ActionButton(std::string icon, std::string caption)
{
    // The disc of 88 already exceeds kTouchSize, so no Reaching is needed, and the caption is
    // pressed together with the disc.
    return Tappable(Column(Space::Medium, Disc(Icon(std::move(icon), IconSize::Medium, Colors::Accent), kActionSize),
        Caption(std::move(caption)).Tint(Colors::Ink).Named("Text"))
                        .Width(kActionWidth));
}

View BackButton()
{
    return IconButton("arrow_back");
}

View CloseButton()
{
    const View disc = Box(Icon("close", IconSize::Small, Colors::Muted)).Size(kCloseSize);
    // Half the disc is part of the offset: 16 + 48 / 2 = 40 puts its centre where 16 units stay
    // free between its edge and the corner's two sides.
    const float inset = Space::Medium + kCloseSize / 2;
    return Reaching(Tappable(disc.Backed(Colors::Page, Corner::Round)), kCloseSize)
        .At(Anchor::TopRight, {-inset, -inset});
}

} // namespace Palwick
