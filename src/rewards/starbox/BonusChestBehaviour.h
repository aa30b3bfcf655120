#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"
#include "rewards/starbox/StarBoxRewardItem.h"

namespace Engine {
class Particles;
}

namespace Palwick {

/// The chest of a star box. It rattles, springs open and holds up the prizes of the pending award.
class BonusChestBehaviour : public Widget {
public:
    /// Makes it about as large as an icon.
    static constexpr float kIconScale = 0.25f;

    /// Only a picture of it, shut.
    static View Closed(float size);
    /// The chest rests lower when a background is to rise above its other prizes.
    static Vec2 RestingPlace();

    void Open();
    void SetShowOverCallBack(Action callback) { m_pShowOverCallback = std::move(callback); }
    /// Only the prizes stay.
    void HideBox();

    const std::vector<StarBoxRewardItem>& Items() const { return m_listItems; }
    /// One for each item.
    Node& Slot(size_t index) const { return *m_goRewards.at(index); }
    Ref<Texture> BackgroundIcon() const;

private:
    View Layout() override;
    void onShowRewardOver();

    std::vector<Ref<Image>> m_imageRewardIcon;
    std::vector<Ref<Text>> m_textRewardValue;
    std::vector<Ref<Node>> m_goRewards;
    Ref<Node> m_goBox;
    Ref<Particles> m_sparks;
    Ref<Image> m_imgBackground;
    Ref<Image> m_imgBackgroundLight;
    std::vector<StarBoxRewardItem> m_listItems;
    Action m_pShowOverCallback;
};

} // namespace Palwick
