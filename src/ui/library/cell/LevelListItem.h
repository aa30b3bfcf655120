#pragma once

#include "content/level/LevelInfoPtr.h"
#include "content/tables/CategoryType.h"
#include "engine/ui/Widget.h"
#include "framework/lists/IUListView.h"
#include "player/ConstData.h"

namespace Palwick {

/// A cell of the picture grids of the library and of the player's works: a thumbnail with its marks, which opens the
/// picture when it is tapped. A grid recycles it for one picture after another.
class LevelListItem : public Widget {
public:
    static constexpr float kSize = 286;

    /// A `UGridListView` of such cells, in two columns, with `headHeight` left free above the first row.
    static View Grid(float headHeight = 0);

    /// Without a picture the cell is blank.
    void Reload(CategoryType category, LevelInfoPtr levelInfo, ConstData::eMainSubScreenType screenType, int index);

    const LevelInfoPtr& Level() const { return m_levelInfo; }

private:
    View Layout() override;
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool isPaused) override;

    bool IsInMyWorks() const { return m_eScreenType == ConstData::eMainSubScreenType::MyWorks; }
    void RefreshMarks();
    void RefreshFrame();
    void RefreshDebugText();

    void RequestIcon();
    void CancelIconRequest();
    void ShowIcon(Ref<Texture> texture);
    void RetryIcon();
    void OnIconUpdated(const Args& payload);
    void ForgetLevel();

    void OnPressedChanged(bool isPressed);
    void ResetHighlight();
    void OnClickButtonMain();
    Routine TapSteps();
    void OpenLevel();

    Ref<Image> m_rawImageIcon;
    Ref<Node> m_goLoadingIndicator;
    Ref<Node> m_goCompletedIndicator;
    Ref<Node> m_goPlayedIndicator;
    Ref<Node> m_goNewIndicator;
    Ref<Node> m_goSpecialLocked;
    Ref<Node> m_goSpecialUnlocked;
    Ref<Image> m_imageFrame;
    Ref<Image> m_imageSelect;
    /// Only in a test build.
    Ref<Text> m_textDebug;

    LevelInfoPtr m_levelInfo;
    ConstData::eMainSubScreenType m_eScreenType = ConstData::eMainSubScreenType::Library;
    /// The bundle of the thumbnail that has been asked for and has not come; "" when none is awaited.
    std::string m_awaitedIcon;
    RoutineHandle m_tapSteps;
    /// Cells are numbered from 1 in the order in which they are made.
    int m_nId = 0;
};

} // namespace Palwick
