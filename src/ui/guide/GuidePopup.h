#pragma once

#include "engine/anim/Tween.h"
#include "player/ConstData.h"
#include "ui/popups/Popup.h"

namespace Palwick {

/// Darkens the screen, lifts one button above the dark and points at it, until the player taps it. Opened with
/// {eForceGuides, Ref<Node> target, bool revert, int mask alpha, float delay, float finger x, float finger y}.
class GuidePopup : public Popup {
public:
    struct Target {
        Ref<Node> node;
        /// Without it the target goes with the pop-up.
        bool revert = true;
        /// From 0 to 255.
        int maskAlpha = 0;
        /// For this long the mask catches taps but shows nothing.
        float delay = 0;
        Vec2 fingerOffset;
    };

    GuidePopup();

    /// The tap records the guide as finished.
    void SetForceGuideTarget(ConstData::eForceGuides guide, const Target& target);
    /// A plain guide, which records nothing.
    void SetGuideTarget(const Target& target, bool worldPositionStays, bool scaleAnimation);

private:
    View Layout() override;
    void OnShowing(const Args& inData) override;
    void OnHiding(bool cancelled) override;

    void Begin(const Target& target);
    void LiftTarget();
    void PutTargetBack();
    void OnClickTarget();
    void OnClickForceGuideButton(ConstData::eForceGuides guide);
    void OnClickGuideButton() { Close(false); }

    Ref<Image> m_mask;
    Ref<Node> m_animatedFinger;
    Ref<Node> m_hand;

    Target m_target;
    std::optional<ConstData::eForceGuides> m_forceGuide;
    bool m_bWorldPositionStays = true;
    bool m_pulses = false;

    /// Empty unless the target is lifted.
    Ref<Node> m_targetParent;
    /// Keeps the target's place in a row or a column, so that its neighbours stay where they are.
    Ref<Node> m_gap;
    int m_nTargetSiblingIndex = 0;
    Vec2 m_vecOrgScale;
    int m_nTimerID;
    Tween m_actions;
};

} // namespace Palwick
