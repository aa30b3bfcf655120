#include "ui/screens/Screen.h"

#include "engine/ui/Group.h"

namespace Palwick {

Screen::Screen(std::string id) : m_id(std::move(id)) {}

Screen::Screen(std::string id, TransitionInfo showTransition, TransitionInfo hideTransition)
    : m_id(std::move(id)), m_showTransition(std::move(showTransition)), m_hideTransition(std::move(hideTransition))
{}

void Screen::OnAttach()
{
    View().Fill().Alpha().ApplyTo(GetNode());
    UIOrvBehaviour::OnAttach();
}

void Screen::Show(const std::string& from, bool back, bool immediate)
{
    Transition(m_showTransition, true, back, immediate, {this, [this, from] { OnShowAnimationFinish(from); }});
    OnShowing(from);
}

void Screen::Hide(bool back, bool immediate)
{
    Transition(m_hideTransition, false, back, immediate, {this, [this] { SetVisibility(false); }});
    OnHiding();
}

void Screen::SetVisibility(bool visible)
{
    CG().SetShown(visible);
}

void Screen::Transition(const TransitionInfo& info, bool show, bool back, bool immediate, Action finished)
{
    SetVisibility(show || info.animate);
    if (info.animate) {
        UIAnimation& animation = Animate(info.animationType, show, back, immediate ? 0 : info.animationDuration);
        animation.With(info.animationStyle, info.animationCurve)
            .StartingOnFirstFrame()
            .Then(std::move(finished))
            .Play();
        // A screen that is on its way out takes no more taps.
        if (!show) CG().SetInteractable(false);
        if (!show && immediate) SetVisibility(false);
    }
    info.onTransition();
}

UIAnimation& Screen::Animate(TransitionInfo::Type type, bool show, bool back, float duration)
{
    if (type == TransitionInfo::Type::Fade) return UIAnimation::Alpha(*this, show ? 0 : 1, show ? 1 : 0, duration);
    const float ahead = back ? -RectT().Size().x : RectT().Size().x;
    return UIAnimation::PositionX(*this, show ? ahead : 0, show ? 0 : -ahead, duration);
}

} // namespace Palwick
