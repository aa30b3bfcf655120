#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/View.h"
#include "framework/Prelude.h"

namespace Zeltor {

enum class Layout { Vertical, Horizontal };
enum class Alignment { Left, Mid, Right, Top, Bottom };

struct ListOptions {
    Layout layout = Layout::Vertical;
    /// Between columns and between rows.
    Vec2 spacing;
    /// Moves every cell and lengthens the content: a negative y leaves room above the first row.
    Vec2 padding;
    /// For a grid: room after the last cell.
    Vec2 lastPadding;
    /// For a grid: the cells in a row and in a column; 0 for as many as fit.
    int maxRow = 0;
    int maxCol = 0;
    /// For a single row or column: where a cell lies across it.
    Alignment alignment = Alignment::Mid;
    bool needMask = true;
};

/// A scrolling list that shows any number of items with a screenful of cells, which it recycles. It brings its own
/// scroll view and content. The owner gives a cell's view, with a size, and fills a cell whenever it is asked to.
///
///     Make<UGridListView>(Make<BagItem>().Size(180), ListOptions{.spacing = {16, 16}}).Fill().Bind(m_grid)
///     m_grid->SetCellRenderer({this, &BagPopup::RenderCell});
///     m_grid->SetDataCount(count);
class IUListView : public Component, public PressHandler {
public:
    using CellRenderer = Delegate<void(Node& cell, int index)>;

    static constexpr float kJumpSeconds = 0.2f;

    explicit IUListView(View cell, ListOptions options = {});

    void SetCellRenderer(CellRenderer renderer) { m_cellRenderer = std::move(renderer); }
    void SetDataCount(int count);
    int GetDataCount() const { return m_count; }
    /// Fills the cells again, after the items changed but not their number.
    void ForceUpdateList();

    /// Scrolls until the item is at the top or the left, or as near to it as the list goes.
    void Jump2Index(int index, Action done = {});

    /// Both are there from the start. The content's top-left corner is its pivot, and it may hold other nodes too.
    ScrollView& Scroll() const;
    Node& Content() const { return *m_content; }
    Vec2 NormalizedPosition() const;

    const ListOptions& Options() const { return m_options; }
    void SetOptions(const ListOptions& options);

    int GetCurrentShowItemNum() const;
    virtual int GetMaxShowItemNum() const = 0;
    virtual int GetStartIndex() const = 0;
    virtual Vec2 GetContentSize() const = 0;
    /// Of the cell's centre, from the content's.
    virtual Vec2 GetItemAnchorPos(int index) const = 0;
    virtual Vec2 GetItemSize(int /*index*/) const { return m_itemSize; }

protected:
    void OnAttach() override;
    void OnResize() override;

    /// Before the first refresh, and again when the list's size or options change.
    virtual void Init() {}
    virtual void AdjustViewportSize(Vec2 /*contentSize*/) {}
    virtual void OnClickItem(int /*index*/) {}
    virtual void OnProgress(float /*progress*/) {}

    bool IsVertical() const { return m_options.layout == Layout::Vertical; }
    /// The part of a size that lies along the scrolling axis.
    float Along(Vec2 size) const { return IsVertical() ? size.y : size.x; }
    Vec2 ViewSize() const { return GetNode().Size(); }
    /// The view's size, but this long.
    Vec2 SizeOfLength(float length) const;
    /// How far the content has scrolled.
    float ScrollOffset() const;
    /// The position of a cell that starts `distance` along the content, and is aligned across it.
    Vec2 PlaceInLine(float distance, Vec2 cellSize) const;
    /// What the cell says of the size of an item.
    Vec2 MeasureItem(int index) const;

    // For lists of equal cells, where a line is a row of a vertical list or a column of a horizontal one.
    float LinePitch() const { return Along(m_itemSize + m_options.spacing); }
    float LengthOfLines(int lines) const;
    int FirstVisibleIndex(int itemsPerLine) const;
    /// Rounded down; 0 for a step that is no step.
    static int StepsIn(float length, float step);

private:
    struct Cell {
        Ref<Node> node;
        /// -1 while it shows none.
        int index = -1;
    };

    void OnClick(const PointerEvent& event) override;
    void OnScrolled(Vec2 position);
    void Prepare();
    void Refresh();
    void EnsureCells(int count);
    Cell& GetItemGameObject(int index);
    void HideNonuseableItems();
    void ShowCell(Node& cell, int index);

    View m_cellView;
    ListOptions m_options;
    CellRenderer m_cellRenderer;
    Ref<Node> m_content;
    std::vector<Cell> m_cells;
    Vec2 m_itemSize;
    int m_count = 0;
    int m_lastStartIndex = -1;
    bool m_isInitialized = false;
};

} // namespace Zeltor
