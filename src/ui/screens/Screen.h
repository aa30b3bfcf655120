#pragma once

#include "ui/animation/UIAnimation.h"
#include "ui/animation/UIOrvBehaviour.h"

namespace Palwick {

/// The base of a view that fills its parent: the home and colouring screens, and the home screen's tabs. One stays
/// active for its whole life, and is hidden by its group.
class Screen : public UIOrvBehaviour {
public:
    struct TransitionInfo {
        enum class Type { Fade, Swipe };

        bool animate = true;
        Type animationType = Type::Fade;
        float animationDuration = 0.25f;
        UIAnimation::Style animationStyle = UIAnimation::Style::EaseOut;
        Curve animationCurve;
        Action onTransition;
    };

    const std::string& Id() const { return m_id; }

    /// Once, after it has been built.
    virtual void Initialize() {}

    /// `from` is the name of the node of the screen that is being left, or "".
    virtual void Show(const std::string& from, bool back, bool immediate);
    virtual void Hide(bool back, bool immediate);
    void SetVisibility(bool visible);

protected:
    explicit Screen(std::string id);
    Screen(std::string id, const TransitionInfo& transition) : Screen(std::move(id), transition, transition) {}
    Screen(std::string id, TransitionInfo showTransition, TransitionInfo hideTransition);

    virtual void OnShowing(const std::string& /*from*/) {}
    /// Only after an animated transition, and a frame late even after an immediate one.
    virtual void OnShowAnimationFinish(const std::string& /*from*/) {}
    virtual void OnHiding() {}

    void OnAttach() override;

private:
    /// The home screen passes its own comings and goings on to its current tab.
    friend class MainScreen;

    void Transition(const TransitionInfo& info, bool show, bool back, bool immediate, Action finished);
    UIAnimation& Animate(TransitionInfo::Type type, bool show, bool back, float duration);

    std::string m_id;
    TransitionInfo m_showTransition;
    TransitionInfo m_hideTransition;
};

} // namespace Palwick
