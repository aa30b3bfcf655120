#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class AdBreak;
class ButtonAutoCoinBehaviour;
class ButtonAutoHintBehaviour;
class GameScreen;
class GameTools;
class LevelInfo;

/// All that runs on the clock while a picture is coloured: the time spent on it, free coins, tools for an idle player,
/// the hint button's call for attention, and the ad break. The colouring screen owns it.
class GameOffers : public Widget {
public:
    enum class Attention { Restart, Stop, ToolAskedFor };

    void Initialize(GameScreen& screen, GameTools& tools);

    void StartAllVideoTimer(LevelInfo& picture);
    void StopAllVideoTimer();

    /// After every fill.
    void OnFill();
    /// Next, when that fill was the player's own and left the picture unfinished.
    void OnTapFill(LevelInfo& picture);

    /// Stops the hint button's call for attention, or starts the wait for it again. While the idle offer is up a
    /// button that wags goes on, unless a tool has been asked for.
    void ShowPlayHintVideTimer(Attention attention);

private:
    /// The count of idle seconds, and the life of the offer that it leads to. At most one of them runs.
    enum class VideoTimer { ShowAutoHint, CloseAutoHint };

    View Layout() override;

    void CheckCoinButton();
    void ClickButtonCoin();

    void TriggerVideoTimer(VideoTimer timer, bool bTrigger);
    void OnIdleSecond();
    void ShowIdleOffer();
    void CloseIdleOffer();
    void OnClickAutoHintVideo();

    void OnHintAttentionDue();

    Ref<GameScreen> m_screen;
    Ref<GameTools> m_tools;
    Ref<AdBreak> m_adBreak;
    Ref<ButtonAutoCoinBehaviour> m_buttonAutoShowCoin;
    Ref<ButtonAutoHintBehaviour> m_buttonAutoShowHint;

    int m_playTimer = -1;
    int m_coinTimer = -1;
    int m_idleTimer = -1;
    int m_offerLifeTimer = -1;
    int m_attentionTimer = -1;

    /// Seconds without a fill, as the idle counter has seen them.
    int m_idleSeconds = 0;
    /// The next fill starts the idle counter.
    bool m_isIdleCounterDue = false;
    /// The idle offer waits for the coin button to make room.
    bool m_isOfferComing = false;
    bool m_offersBrush = false;
};

} // namespace Palwick
