/*
 * Draws a navigation button with two copies of its icon, muted and accented, and swaps them when
 * the selection changes. The accented copy's active flag is the selected state itself; no other
 * field holds it. A tap does not select the button: it asks the home screen for the tab, and the
 * selection comes back through SetSelected.
 */
#include "ui/home/MainScreenNavButton.h"

#include "engine/anim/Tweens.h"
#include "ui/home/MainScreen.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr Color kSelectedLabel = Color::Hex(0xb56f86);
constexpr Vec2 kPillSize{92, 52};
constexpr float kIconSize = 36;

constexpr float kMarkStartScale = 0.6f;
constexpr float kMarkSeconds = 0.3f;
constexpr float kCircleStartScale = 1.05f;
constexpr float kCircleSeconds = 0.2f;

} // namespace

MainScreenNavButton::MainScreenNavButton(std::string goScreenName, std::string icon, std::string caption)
    : m_strGoScreenName(std::move(goScreenName)), m_icon(std::move(icon)), m_caption(std::move(caption))
{}

View MainScreenNavButton::Layout()
{
    // clang-format off
    return Tappable(
        Column(Space::Small,
            Box(Shape(Colors::AccentTint, Corner::Round).As("Circle", m_tranCircle).Fill().Hidden(),
                Icon(m_icon, kIconSize, Colors::Muted).As("ImageNormal", m_imageNormal),
                Icon(m_icon, kIconSize, Colors::Accent).As("Selected", m_goSelected).Hidden(),
                RedDot().As("Hint", m_goHint).At(Anchor::Center, {Space::Large, kIconSize / 2}).Hidden())
                .Size(kPillSize.x, kPillSize.y),
            Caption(m_caption).As("Text", m_text)))
        .Justified(Align::Center).Height(kNavBarHeight).OnClick(this, &MainScreenNavButton::OnClickButtonMain);
    // clang-format on
}

void MainScreenNavButton::SetSelected(bool selected)
{
    // Selecting the current button again must not replay the animation.
    if (selected == IsSelected()) return;
    m_goSelected->SetActive(selected);
    m_tranCircle->SetActive(selected);
    m_imageNormal->SetActive(!selected);
    m_text->SetColor(selected ? kSelectedLabel : Colors::Muted);

    // Stops the sequence below, which is tied to this widget, so that an old one cannot go on
    // scaling after a quick change.
    Tweens::Kill(*this);
    if (!selected) return;
    m_tranCircle->SetScale(kCircleStartScale);
    m_goSelected->SetScale(kMarkStartScale);
    // The icon grows from 0.6 in 0.3 seconds, and only then does the circle shrink from 1.05 in
    // 0.2, half a second in all.
    Sequence(*this)
        .Append(Tweens::Scale(m_goSelected, 1, kMarkSeconds))
        .Append(Tweens::Scale(m_tranCircle, 1, kCircleSeconds));
}

void MainScreenNavButton::OnClickButtonMain()
{
    if (MainScreen* home = MainScreen::Current()) home->ShowSubScreen(m_strGoScreenName);
}

} // namespace Palwick
