/*
 * Drives a dialog through hidden, showing, shown and hiding. Showing is accepted just from hidden
 * and dismissing just while open, so repeated calls fall through harmlessly. The end of each
 * animation moves the state on, and the manager is told when hiding starts and, for a close, again
 * once the fade has ended.
 */
#include "ui/popups/Popup.h"

#include "engine/ui/Group.h"
#include "ui/animation/UIAnimation.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

using Style = UIAnimation::Style;

Popup::Popup() = default;

void Popup::OnAttach()
{
    View().Fill().Alpha().Sorted(m_options.layer).ApplyTo(GetNode());
    UIOrvBehaviour::OnAttach();
    // Null when the layout has no such child; `Zoom` then falls back to the plain fade.
    m_animContainer = GetNode().FindChild(kAnimContainer);
}

void Popup::Initialize()
{
    m_isInitialized = true;
    SetActive(false);
    CG().SetAlpha(0);
    m_state = State::Hidden;
}

bool Popup::Show(const Args& inData, PopupClosed callback)
{
    // Checked before the callback is stored, so a refused call leaves the current opener's
    // callback alone.
    if (m_state != State::Hidden) return false;
    m_callback = std::move(callback);
    m_state = State::Showing;
    CG().SetInteractable(true);
    SetActive(true);
    PlayShowAnimation();
    OnShowing(inData);
    return true;
}

void Popup::OnHiding(bool)
{
    UIManager::S().OnPopupHiding(*this);
}

Action Popup::Closing(bool cancelled)
{
    return {this, [this, cancelled] { Close(cancelled); }};
}

Action Popup::ClosingWithAction(std::string action)
{
    return {this, [this, action = std::move(action)] { CloseWithAction(action); }};
}

void Popup::PlayShowAnimation()
{
    const float duration = m_options.animDuration;
    const Action ended(this, &Popup::OnShowAnimationEnded);
    const auto curved = [this](UIAnimation& animation) -> UIAnimation& {
        return animation.With(Style::Custom, m_options.animCurve).StartingOnFirstFrame();
    };

    if (m_options.animType == AnimType::RightIn) {
        // Initializing and fading out both leave the alpha at 0, and a slide alone would stay
        // invisible.
        CG().SetAlpha(1);
        curved(UIAnimation::PositionX(*this, RectT().Size().x, 0, duration)).Then(ended).Play();
    } else if (m_options.animType == AnimType::Zoom && m_animContainer) {
        UIAnimation::Alpha(*this, 0, 1, duration).With(Style::EaseOut).StartingOnFirstFrame().Play();
        curved(UIAnimation::ScaleX(m_animContainer, 0, 1, duration)).Play();
        // Of the three animations this one alone reports the end, so the state changes once.
        curved(UIAnimation::ScaleY(m_animContainer, 0, 1, duration)).Then(ended).Play();
    } else {
        UIAnimation::Alpha(*this, 0, 1, duration).StartingOnFirstFrame().Then(ended).Play();
    }
}

void Popup::OnShowAnimationEnded()
{
    m_state = State::Shown;
    OnShowAnimOver();
}

void Popup::Dismiss(bool cancelled, const Args& outData, bool destroy)
{
    if (!IsOpen()) return;
    if (m_state == State::Showing) {
        // Otherwise the end of the show animation could set the state back to shown in the middle
        // of hiding. `Zoom` animates two nodes, so both are cleared.
        UIAnimation::DestroyAllAnimations(*this);
        if (m_animContainer) UIAnimation::DestroyAllAnimations(m_animContainer);
    }
    m_state = State::Hidding;
    // It goes on swallowing touches as it fades, but a second tap must not pay or charge again.
    CG().SetInteractable(false);
    ReleaseOpenersBlock();

    // By now the state is hiding and the opener's block is gone, so a callback that closes this
    // dialog again has no effect.
    m_callback(cancelled, outData);
    const auto faded = [this, destroy] {
        m_state = State::Hidden;
        SetActive(false);
        if (destroy) UIManager::S().ClosePopup(*this);
    };
    UIAnimation& fade = UIAnimation::Alpha(*this, 1, 0, m_options.animDuration);
    fade.With(Style::EaseOut).StartingOnFirstFrame().Then(this, faded).Play();
    OnHiding(cancelled);
}

} // namespace Palwick
