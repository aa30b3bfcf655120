#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

class ResultBonusBoxBehaviour;

/// The bonus box, which multiplies a picture's coins for a video. They are paid as the video ends, so no way of closing
/// can lose them. Output, from its buttons: whether the video was watched.
class ResultRewardPopup : public Popup {
public:
    static constexpr int kMultiples = 10;

    void Initialize() override;
    /// Once there are coins to claim, the opener must hear of them.
    bool CanAndroidBackClosePopup() const override { return !m_isWatching && !m_bWatchVideoSuccess; }

private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    void onAnimtorOver();
    void OnClickWatch();
    void videoDismiss(bool isWatched);

    Ref<Node> m_goTitle;
    Ref<ResultBonusBoxBehaviour> m_goRewardBox;
    Ref<Node> m_offer;
    Ref<Node> m_buttonClaim;
    bool m_isWatching = false;
    bool m_bWatchVideoSuccess = false;
};

} // namespace Palwick
