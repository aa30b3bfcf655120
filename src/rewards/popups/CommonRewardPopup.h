#pragma once

#include "player/ConstData.h"
#include "ui/popups/Popup.h"

#include <array>

namespace Palwick {

class RewardCounters;

/// Presents one or two rewards that its opener has paid already, and may offer to double them for a video.
/// Input: a vector of currencies, a vector of amounts, the video's placement or `kNoVideo`, and the point of the world
/// that the rewards come from; then, optionally, a `std::function<void()>` that is run with the second payment.
/// It closes as cancelled unless the video was watched.
class CommonRewardPopup : public Popup {
public:
    static constexpr int kNoVideo = -1;

    CommonRewardPopup() : Popup({.showWithTopBar = true, .animType = AnimType::Fade, .animCurve = Ease::Linear}) {}

private:
    struct Award {
        Ref<Node> root;
        Ref<Node> light;
        Ref<Image> icon;
        Ref<Node> badge;
        Ref<Text> count;
    };

    View Layout() override;
    static View AwardView(Award& award);
    void OnShowing(const Args& inData) override;
    void OnHiding(bool cancelled) override;

    void RefreshRewardInfo(Vec2 from);
    void Enter(size_t index, Vec2 from);
    void Settle(size_t index);
    void ShowRewardAnimationOverCallBack();
    void TriggerButtonBar(bool bShow);
    void OfferVideo(bool isOffered);

    void OnClickWatchVideo();
    void videoDismiss(bool isWatched);
    void OnClickNormal();
    void GetReward(size_t index);

    Ref<Image> m_imageBlackBG;
    Ref<RewardCounters> m_goTopBar;
    std::array<Award, 2> m_goAward;
    Ref<Group> m_goButtonBar;
    Ref<Node> m_buttonWatchVideo;
    Ref<Node> m_buttonUnWatchVideo;
    Ref<Node> m_buttonNormal;

    std::vector<ConstData::eCurrencyId> m_listRewardType;
    std::vector<int> m_listRewardCount;
    int m_nADID = kNoVideo;
    std::function<void()> m_onDoubled;
    size_t m_landedCount = 0;
    bool m_bWatchVideo = false;
};

} // namespace Palwick
