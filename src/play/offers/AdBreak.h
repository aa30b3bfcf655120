#pragma once

#include "framework/Prelude.h"

namespace Palwick {

class ColorList;
class LevelInfo;

/// Once in a visit to a picture, when it has been coloured for a while, offers coins for an interstitial just as a
/// colour is finished. The `GameOffers` own it.
class AdBreak : public Component {
public:
    struct Moment {
        /// Since the break opened.
        int seconds = 0;
        int finishedColors = 0;
        int allColors = 0;
    };

    /// The placement to offer, of those that `mayShow`; nothing when it is not the time.
    static std::optional<int> ChoosePlacement(Moment moment, const std::function<bool(int adId)>& mayShow);

    void Start(LevelInfo& picture);
    void Stop();
    void OnTapFill(LevelInfo& picture, const ColorList& palette);

private:
    enum class State { None, Open, Awarded };

    void Open();

    State m_state = State::None;
    int m_seconds = 0;
    int m_timer = -1;
};

} // namespace Palwick
