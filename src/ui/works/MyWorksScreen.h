#pragma once

#include "content/level/LevelInfoPtr.h"
#include "framework/lists/UGridListView.h"
#include "ui/screens/Screen.h"

namespace Palwick {

class BackToTopButton;
class BagBackground;
class BagButton;
class LevelBar;
class TopCoinItem;

/// The home screen's tab of the player's own pictures, in their chosen frame on their chosen background: a page of
/// those in progress and one of those completed, each with the latest first.
class MyWorksScreen : public Screen {
public:
    enum class Page { Playing, Completed };

    MyWorksScreen();

    void Initialize() override;
    void OnClickChangePage(Page page);
    void RefreshCurrentPageData();

    const std::vector<LevelInfoPtr>& WorksOn(Page page) const;

private:
    View Layout() override;
    View Header();
    View PageSwitch();
    void OnShowing(const std::string& from) override;
    void OnHiding() override;

    void BuildLists();
    void OnLevelPlayed(const Args& payload);
    void OnLevelCompleted(const Args& payload);
    void OnProgressDeleted(const Args& payload);

    void OnCellRenderer(Node& cell, int index);
    void OnClickPagePlaying();

    Ref<BagBackground> m_background;
    Ref<LevelBar> m_levelBar;
    Ref<TopCoinItem> m_topCoinItem;
    Ref<BagButton> m_bagButton;
    Ref<Node> m_buttonPagePlaying;
    Ref<Node> m_buttonPageCompleted;
    Ref<Node> m_imageSelected;
    Ref<UGridListView> m_gridTableView;
    Ref<Node> m_emptyPage;
    Ref<Text> m_textPageEmptyHint;
    Ref<BackToTopButton> m_showButton;

    std::vector<LevelInfoPtr> m_listPlayingWorksInfo;
    std::vector<LevelInfoPtr> m_listCompletedWorksInfo;
    Page m_nShowPage = Page::Playing;
    bool m_bShowing = false;
};

} // namespace Palwick
