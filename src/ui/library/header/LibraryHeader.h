#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class LevelBar;
class TopCoinItem;

/// What stands above the library's pictures: the player's level and coins, and the ways to the sign-in, the daily
/// goals and the star box, each with its progress.
class LibraryHeader : public Widget {
public:
    static constexpr float kHeight = 210;

    void Refresh();

private:
    /// One of the cards of the second row.
    struct Shortcut {
        void Show(int done, int total, bool hasNews) const;

        Ref<Node> button;
        Ref<Node> icon;
        Ref<Text> count;
        Ref<Node> redPoint;
    };

    View Layout() override;
    static View ShortcutCard(Shortcut& shortcut, std::string_view motif, std::string caption);
    void OnCreate() override;

    void RefreshDailySign();
    void RefreshDailyTask();
    void RefreshStarBox();
    void OnClickStarBox();

    Ref<LevelBar> m_levelBar;
    Ref<TopCoinItem> m_topCoinItem;
    /// Keeps the place of the sign-in until that opens.
    Shortcut m_challenge;
    Shortcut m_dailySign;
    Shortcut m_dailyTask;
    Shortcut m_starBox;
    Ref<Image> m_imgStarBox;
};

} // namespace Palwick
