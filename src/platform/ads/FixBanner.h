#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Moves or shrinks its node by the banner's height, once, so that the banner does not cover it. It starts disabled,
/// and fits when it is first enabled.
class FixBanner : public Component {
public:
    enum class BannerPosition { Top, Bottom };

    explicit FixBanner(BannerPosition position = BannerPosition::Bottom) : m_bannerPosition(position) {}

    /// Enables it exactly when the player has finished a picture: before that no banner is shown.
    void EnableAfterFirstWin();

    void Fix();
    /// Takes the fit back.
    void Reset();

private:
    enum class FixedType { None, OffsetMin, OffsetMax, AnchoredPosition };

    void OnAttach() override { SetEnabled(false); }
    void OnEnable() override;

    FixedType ChooseFit() const;
    float FittedY() const;
    void SetFittedY(float y);

    BannerPosition m_bannerPosition;
    FixedType m_fixedType = FixedType::None;
    float m_originalY = 0;
    bool m_hasFitted = false;
};

} // namespace Palwick
