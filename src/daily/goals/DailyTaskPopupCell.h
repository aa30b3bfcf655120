#pragma once

#include "engine/ui/Widget.h"
#include "ui/popups/InputBlock.h"

namespace Palwick {

class DailyTaskNewInfo;
class DailyTaskPopup;

/// One goal's row: its progress and reward, and the button that claims it or leads to where it can be advanced.
class DailyTaskPopupCell : public Widget {
public:
    Ref<Text> Title() const { return m_textTitle; }
    void Refresh(std::shared_ptr<DailyTaskNewInfo> info, DailyTaskPopup& pop);

private:
    View Layout() override;
    void OnClickAward();
    void OnClickPlay();
    void WatchVideo();
    Routine PlayCompletedAnimation();

    Ref<Text> m_textTitle;
    Ref<Text> m_textExp;
    Ref<Text> m_textCoin;
    Ref<Text> m_textCount;
    Ref<Image> m_imgBar;
    Ref<Node> m_imgGap;
    Ref<Node> m_goAward;
    Ref<Node> m_goPlay;
    Ref<Node> m_imgPlayAd;
    Ref<Node> m_imageComplete;
    std::shared_ptr<DailyTaskNewInfo> m_taskInfo;
    Ref<DailyTaskPopup> m_popUp;
    std::optional<InputBlock> m_videoBlock;
};

} // namespace Palwick
