#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Widget.h"
#include "framework/pools/ObjectPool.h"
#include "play/palette/PaletteOrder.h"
#include "play/palette/PaletteStrip.h"

namespace Palwick {

class ColorListItem;

/// The palette: the active picture's colours as a row of swatches that scrolls. The colouring screen owns it.
class ColorList : public Widget {
public:
    static constexpr float kHeight = 140;

    /// Once, before the first picture.
    void Initialize();
    void Setup(int selectedColorIndex);
    void Clear();

    /// After each fill, with the selected colour.
    void CheckCompleted(int colorIndex, bool levelCompleted);
    /// Scrolls its swatch to the middle, and then selects it.
    void SelectColorByRegion(int colorIndex);

    /// -1 for none.
    int SelectedColorIndex() const { return m_selectedColorIndex; }
    /// A colour is selected, and it is not finished.
    bool HasSelectColorItem() const { return m_order.IsUnfinished(m_selectedColorIndex); }
    int GetCompletedColorNum() const { return m_order.FinishedCount(); }
    int GetCompletedMaxColorIndex() const { return m_order.HighestFinishedNumber(); }
    const PaletteOrder& Order() const { return m_order; }

    Delegate<void(int colorIndex)> onColorSelected;

private:
    View Layout() override;
    PaletteStrip Strip() const;
    Tween ScrollTo(float position);
    void TryCenterIndex(int place, Action overCallback);

    void SetSelection(int colorIndex);
    void OnColorListItemClicked(int colorIndex);
    void OnBrushWantsColor(const Args& message);
    void RefreshColorListItem();

    void MoveToEnd(int colorIndex);
    void CloseGap(int place);
    void Settle();

    Ref<ScrollView> m_scrollRect;
    Ref<Node> m_itemContainer;
    /// The parent of the finished swatches that are in flight.
    Ref<Node> m_cloneItems;
    std::optional<ObjectPool> m_colorListItemPool;
    /// From the left.
    std::vector<Ref<ColorListItem>> m_listColorListItems;

    PaletteOrder m_order;
    std::vector<Color> m_colors;
    int m_selectedColorIndex = -1;
    Sequence m_seqColorItemMove;
};

} // namespace Palwick
