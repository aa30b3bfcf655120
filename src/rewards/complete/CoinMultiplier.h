#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The reward screen's button that multiplies a picture's coins for a video, or for nothing the first time it shows.
class CoinMultiplier : public Widget {
public:
    enum class VideoButtonType { None, GuideVideo, Normal, High };

    static constexpr int kNormalPlacement = 41;
    static constexpr int kHighPlacement = 42;

    /// Picks the best offer that there is; false when there is none.
    bool SetUp();
    void PopUp(float delay);
    void PopUpBubble(float delay);
    /// Takes the button and its bubble away.
    void onWatchFreeCoinVideoCallBack() { SetActive(false); }
    /// A free use that was offered and not taken is lost.
    static void ForfeitFreeUse();

    /// It has paid and gone; with what the picture's coins now come to.
    Event<int> paid;

private:
    View Layout() override;
    int Factor() const { return m_eVideoButtonType == VideoButtonType::High ? 10 : 7; }
    void onClickWatchResultVideo();
    void videoDismiss(bool isWatched);
    void OnPaid();

    Ref<Node> m_buttonWatchVideo;
    Ref<Node> m_goVideoIcon;
    Ref<Node> m_goAdIcon;
    Ref<Text> m_textMutiple;
    Ref<Node> m_bubble;
    Ref<Text> m_textBubble;
    VideoButtonType m_eVideoButtonType = VideoButtonType::None;
    bool m_isWatching = false;
};

} // namespace Palwick
