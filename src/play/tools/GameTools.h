#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Engine {
class Animator;
class Skeleton;
} // namespace Engine

namespace Palwick {

class Brush;
class FadingTip;
class GameScreen;
class LevelInfo;
class ToolButton;

/// The hint and the brush of the colouring screen, which owns it: their buttons, what a tap on them costs and does,
/// and the tips that say why it did nothing.
class GameTools : public Widget {
public:
    void Initialize(GameScreen& screen);

    /// With fresh counts, and no tips.
    void ShowButtons();
    void HideButtons();
    void StopBrush();

    void ShowSelectColorTips();
    /// Makes the hint button wag, or keep still.
    void SetHintLooping(bool isLooping);
    void StopToolButtonSequence();

    /// Whatever comes of it.
    Event<> hintClicked;

private:
    View Layout() override;

    void OnClickButtonHint();

    void OnClickButtonBrush();
    void OfferBrushUse(const LevelInfo& picture);
    void RefuseBrush();
    void ShowAutoColoringFaildTips();
    void UseBrush(LevelInfo& picture);
    void TryAutoSelectColor(LevelInfo& picture);
    void OnAutoColoring(const Args& message);

    Ref<GameScreen> m_screen;
    Ref<ToolButton> m_buttonHint;
    Ref<ToolButton> m_buttonBrush;
    Ref<Animator> m_animatorHint;
    Ref<Skeleton> m_brushAnimation;
    Ref<Brush> m_brush;
    Ref<FadingTip> m_selectColorTips;
    Ref<FadingTip> m_autoColoringFaildTips;
};

} // namespace Palwick
