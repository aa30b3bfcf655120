#pragma once

#include "content/level/LevelInfoPtr.h"
#include "content/tables/CategoryType.h"
#include "ui/screens/Screen.h"

namespace Zeltor {
class UGridListView;
}

namespace Palwick {

class BackToTopButton;
class CategoryStrip;
class LibraryChores;
class LibraryHeader;

/// The home screen's first tab, where the player picks a picture: the feed's pictures, which grow in number as the
/// player scrolls, or those of one category.
class LibraryScreen : public Screen {
public:
    LibraryScreen();

    void Initialize() override;

    /// Fetches the feed's list, and rebuilds the grid and the tabs.
    void FillLibraryList();
    /// Rebuilds the grid of the active tab.
    void RefreshLibraryList();
    void RefreshTopInfo();
    void OnClickCategory(int index, bool refreshToTop);

    /// Slides the grid to its top.
    void OnSlideUpClick();
    /// The back-to-top button still has to be scrolled into sight.
    void ActivateShowButton();
    static void OnClickCoinShop();

    /// The categories that get a tab after "All".
    static std::vector<CategoryType> GetShowCategoryTypeList();
    CategoryType ActiveCategory() const;
    /// What the grid shows, in its order.
    const std::vector<LevelInfoPtr>& ListedLevels() const { return m_listActiveCategoryLevelInfos; }

private:
    View Layout() override;
    View ListHead();
    View ListFoot();
    void OnShowing(const std::string& from) override;
    void OnShowAnimationFinish(const std::string& from) override;
    void OnHiding() override;

    void Listen();
    void SetupCategoryList();
    std::vector<LevelInfoPtr> LevelsOf(CategoryType category) const;
    void OnLevelCellRenderer(Node& cell, int index);
    void GrowNearTheEnd();
    Routine ShowNewTopPictures();
    void PlayUnrewardedLevel();
    LevelInfoPtr FirstUnrewardedLevel() const;

    Ref<UGridListView> m_gridLevelListView;
    Ref<LibraryHeader> m_header;
    Ref<CategoryStrip> m_strip;
    Ref<Node> m_topCategoryParent;
    Ref<Node> m_textBottomRefreshInfo;
    Ref<BackToTopButton> m_showButton;
    Ref<LibraryChores> m_chores;

    std::vector<LevelInfoPtr> m_listActiveCategoryLevelInfos;
    /// The feed's list as it was last fetched.
    std::vector<LevelInfoPtr> m_listFillLevelInfos;
    bool m_bShowCompleteLevel = true;
};

} // namespace Palwick
