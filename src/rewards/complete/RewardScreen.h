#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Widget.h"
#include "ui/popups/InputBlock.h"

namespace Palwick {

class CoinMultiplier;
class TrophyLevelItem;

/// What the level-complete view becomes after a picture's first completion: it presents the rewards, which have been
/// paid already, offers more coins, and leads home. The view builds a new one for each picture.
class RewardScreen : public Widget {
public:
    explicit RewardScreen(Action goHome) : m_goHome(std::move(goHome)) {}

    /// Blocks input until the experience bar has moved.
    void Play();

private:
    View Layout() override;
    View TopBar();
    View Center();

    void ShowTop();
    void ShowCenter();
    void AnimateRegionCountText();
    /// The second counter, which counts finished pictures.
    void AnimateUsedTime();
    void ShowRewards();
    void ShowButtons(float delay);
    void ShowLevel(int level);
    void AnimateExp();
    void AnimateTopOver(bool isLevelUp);

    void OnCoinsMultiplied(int total);
    void OnClickDone();
    bool IsBonusBoxDue() const;
    void OnBonusBoxClosed(bool cancelled, const Args& outData);
    void FlyCoinsHome();
    void GoHome();

    Action m_goHome;
    Ref<Group> m_goTop;
    Ref<Node> m_imageCoin;
    Ref<Text> m_textCoin;
    Ref<Image> m_imgExp;
    Ref<Text> m_textLevel;
    Ref<TrophyLevelItem> m_itemTrophyLevel;
    Ref<Group> m_goCenter;
    Ref<Image> m_goPerfect;
    /// The title's words, until art comes that has them drawn in. Not every language has such art.
    Ref<Node> m_textPraise;
    Ref<Node> m_textRegionCountDesc;
    Ref<Text> m_textRegionCount;
    Ref<Node> m_textUsedTimeDesc;
    Ref<Text> m_textUsedTime;
    Ref<Text> m_textStarGain;
    Ref<Text> m_textExpGain;
    Ref<Text> m_textCoinGain;
    Ref<Text> m_textNextTarget;
    Ref<CoinMultiplier> m_multiplier;
    Ref<Node> m_buttonDone;
    Ref<Node> m_goPapers;

    std::optional<InputBlock> m_block;
    /// The bonus box may be offered at Done.
    bool m_bHaveVideo = false;
};

} // namespace Palwick
