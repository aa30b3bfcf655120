#pragma once

#include "engine/anim/Tween.h"
#include "rewards/tokens/TokenFlight.h"
#include "ui/popups/Popup.h"

namespace Palwick {

/// Plays one `TokenFlight` and closes itself. Touches pass through it, and the back key cannot cut it short, since
/// its opener may be waiting for the tokens.
class FlyPopup : public Popup {
public:
    static constexpr int kPoolSize = 10;

protected:
    struct Kind {
        ConstData::eCurrencyId currency;
        /// A small amount flies as many tokens as it counts, and a single one needs no number.
        bool isCounted;
        /// From the top-right corner of the screen.
        Vec2 defaultTarget;
    };

    explicit FlyPopup(Kind kind);

private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    void ShowTokensAnimated();
    void FlyTokensAnimated();
    Tween Fly(Node& token);
    void Finish();

    Kind m_kind;
    TokenFlight m_flight;
    /// Once it is showing, only those that fly.
    std::vector<Ref<Image>> m_tokenObjs;
    Ref<Text> m_tokensNumText;
    Ref<Node> m_contentObj;
    Ref<Node> m_defaultTarget;
};

class TokensFlyPopup : public FlyPopup {
public:
    TokensFlyPopup() : FlyPopup({ConstData::eCurrencyId::Coin, true, {-158, -54}}) {}
};

class HintsFlyPopup : public FlyPopup {
public:
    HintsFlyPopup() : FlyPopup({ConstData::eCurrencyId::Hint, false, {-64, -60}}) {}
};

class BrushFlyPopup : public FlyPopup {
public:
    BrushFlyPopup() : FlyPopup({ConstData::eCurrencyId::Brush, false, {-64, -156}}) {}
};

} // namespace Palwick
