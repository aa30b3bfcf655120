#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// Black reads better on it than white does.
constexpr bool IsLightColor(Color color)
{
    return (0.299f * color.r + 0.578f * color.g + 0.114f * color.b) * 255 >= 192;
}

/// One swatch of the palette: a numbered disc that rises when it is selected and shows, as a ring, how much of its
/// colour is left. The `ColorList` pools them.
class ColorListItem : public Widget {
public:
    static constexpr float ITEM_POS_Y = -20;

    /// `onItemClicked` is given the colour's index, which is its number less one.
    void SetData(Color color, int number, bool isCompleted, Delegate<void(int)> onItemClicked);
    bool IsCompleted() const { return m_isCompleted; }

    void SetSelected(bool isSelected, bool playAnimation);
    void AnimeSetSelected();
    void SetProgress(float progress, bool isAnimated);

    /// For a copy that lies outside the row: it is ticked off, rises, glides to the slot after `lastItem` and is
    /// destroyed. `moveCallback` comes as it leaves its place, and `insertCallback` as it arrives.
    void AnimeCompeleted(Ref<Node> lastItem, float viewWidth, Action moveCallback, Action insertCallback);
    void DisableUI(bool isCompleted);
    void DisableImageUp();

private:
    View Layout() override;
    void ShowNumber(int number);
    void TickOff();
    Routine FlyToEnd(Ref<Node> lastItem, float viewWidth, Action moveCallback, Action insertCallback);

    Ref<Button> m_buttonMain;
    Ref<Node> m_goRoot;
    Ref<Image> m_imageBgFrame;
    Ref<Node> m_imageBg;
    Ref<Text> m_textNumber;
    Ref<Image> m_goCompeleted;
    Ref<Text> m_tick;
    Ref<Image> m_imageFrame;
    Ref<Image> m_imageSucFrame;
    Ref<Image> m_imageUpBg;

    int m_nIndex = 0;
    bool m_isCompleted = false;
    Delegate<void(int)> m_onItemClicked;
    Tween m_selectTween;
    Tween m_riseTween;
};

} // namespace Palwick
