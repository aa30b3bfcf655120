#include "ui/home/BackToTopButton.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kScaleSeconds = 0.1f;
constexpr float kSlideSeconds = 0.2f;

} // namespace

View BackToTopButton::Layout()
{
    const View button = RoundButton(Icon("arrow_upward", IconSize::Medium, Colors::Card)).Tint(Colors::Accent);
    const float inset = Space::Huge + kTouchSize / 2;
    // The button dips under a finger by its own scale, so it is this outer node that comes and goes.
    return Box(button.Named("ShowButton").OnClick(this, [this] { SlideUp(); }))
        .Size(kTouchSize)
        .At(Anchor::BottomRight, {-inset, inset})
        .Scaled(0)
        .Hidden();
}

void BackToTopButton::Follow(ScrollView& list, float threshold)
{
    m_list = list;
    m_threshold = threshold;
    list.scrolled.Add(this, [this](Vec2) { OnScrolled(); });
}

Tween BackToTopButton::SlideUp()
{
    m_list->StopMovement();
    return Tweens::MoveAnchoredY(m_list->Content(), 0, kSlideSeconds);
}

void BackToTopButton::OnScrolled()
{
    const float y = m_list->Content()->AnchoredPosition().y;
    const bool isHeadingBack = y > m_threshold && y < m_oldContentY;
    // Once it is up, it stays until the player scrolls on past the place at which it came.
    if (isHeadingBack && m_isShown) return;
    m_oldContentY = y;
    SetShown(isHeadingBack);
}

void BackToTopButton::SetShown(bool isShown)
{
    if (std::exchange(m_isShown, isShown) == isShown) return;
    Tweens::Kill(GetNode());
    SetActive(true);
    Tweens::Scale(*this, isShown ? 1.0f : 0.0f, kScaleSeconds).Then(this, [this] { SetActive(m_isShown); });
}

} // namespace Palwick
