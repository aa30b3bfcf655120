#pragma once

#include "engine/anim/Ease.h"
#include "framework/Prelude.h"

namespace Palwick {

/// Animates one property of its node while the node is active. Unlike a tween it is one of a kind: asking for an
/// animation of a property that is already moving turns the running one towards the new value.
///
///     UIAnimation::Alpha(group, 0, 1, 0.3f).With(UIAnimation::Style::EaseOut).Then(this, &Shop::OnShown).Play();
class UIAnimation : public Component {
public:
    enum class Type { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
    enum class LoopType { None, Repeat, Reverse };
    enum class Style { Linear, EaseIn, EaseOut, Custom };

    explicit UIAnimation(Type type) : m_type(type) {}

    // None of these starts it. Without `from` it starts from the value that the property has when it is played.
    static UIAnimation& PositionX(AnyNode node, float to, float duration);
    static UIAnimation& PositionX(AnyNode node, float from, float to, float duration);
    static UIAnimation& PositionY(AnyNode node, float to, float duration);
    static UIAnimation& PositionY(AnyNode node, float from, float to, float duration);
    static UIAnimation& ScaleX(AnyNode node, float to, float duration);
    static UIAnimation& ScaleX(AnyNode node, float from, float to, float duration);
    static UIAnimation& ScaleY(AnyNode node, float to, float duration);
    static UIAnimation& ScaleY(AnyNode node, float from, float to, float duration);
    static UIAnimation& RotationZ(AnyNode node, float to, float duration);
    static UIAnimation& RotationZ(AnyNode node, float from, float to, float duration);
    static UIAnimation& Width(AnyNode node, float to, float duration);
    static UIAnimation& Width(AnyNode node, float from, float to, float duration);
    static UIAnimation& Height(AnyNode node, float to, float duration);
    static UIAnimation& Height(AnyNode node, float from, float to, float duration);
    static UIAnimation& Alpha(AnyNode group, float to, float duration);
    static UIAnimation& Alpha(AnyNode group, float from, float to, float duration);
    static UIAnimation& Color(AnyNode graphic, Engine::Color to, float duration);
    static UIAnimation& Color(AnyNode graphic, Engine::Color from, Engine::Color to, float duration);

    /// The curve is that of the style `Custom`.
    UIAnimation& With(Style style, Curve curve = {});
    UIAnimation& After(float startDelay);
    UIAnimation& Looping(LoopType loopType);
    /// The start value is applied as it is played, not with its first update.
    UIAnimation& StartingOnFirstFrame();
    /// For one that a view places: it stays on its node when it ends, and can be played again by its id.
    UIAnimation& KeptAs(std::string id, bool playOnStart = false);
    /// When one that does not loop ends.
    UIAnimation& Then(Action finished);

    template <class Owner, class Callable>
    UIAnimation& Then(Owner* owner, Callable callable)
    {
        return Then(Action(owner, std::move(callable)));
    }

    void Play();
    /// The property stays as it is, and nothing is called.
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }

    static UIAnimation* GetAnimation(AnyNode node, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(AnyNode node, std::string_view id);
    static void PlayAllById(AnyNode node, std::string_view id);
    static void StopAllById(AnyNode node, std::string_view id);
    static void DestroyAllAnimations(AnyNode node);

    /// Fades a text out, and in again with new words.
    static void SwapText(Text& text, std::string newText, float duration);

private:
    /// The node's live animation of that type, or else a new one.
    static UIAnimation& GetUIAnimation(Node& node, Type type);
    static UIAnimation& CreateUIAnimation(Node& node, Type type, float duration, bool useCurrentFrom);
    static UIAnimation& CreateAnimation(Type type, Node& node, std::optional<float> from, float to, float duration);
    static UIAnimation& CreateColorAnimation(
        Node& node, std::optional<Engine::Color> from, Engine::Color to, float duration);

    void OnStart() override;
    void OnUpdate() override;

    Routine BeginAfterDelay();
    void Begin();
    void Finish();
    void Destroy();
    bool HasTarget() const;
    float Progress(float time) const;
    void Apply(float time);

    std::string m_id;
    Type m_type;
    LoopType m_loopType = LoopType::None;
    Style m_style = Style::Linear;
    Curve m_animationCurve;
    float m_duration = 0;
    float m_startDelay = 0;
    float m_elapsedTime = 0;
    float m_fromValue = 0;
    float m_toValue = 0;
    Engine::Color m_fromColor;
    Engine::Color m_toColor;
    Action m_onAnimationFinished;
    bool m_startOnFirstFrame = false;
    bool m_useCurrentFrom = false;
    bool m_playOnStart = false;
    bool m_destroyOnFinish = false;
    bool m_isPlaying = false;
    bool m_isDestroyed = false;
};

} // namespace Palwick
