#pragma once

#include "ui/widgets/lists/UITableViewCell.h"

namespace Palwick {

class UITableView;

class UITableViewDelegate {
public:
    virtual ~UITableViewDelegate() = default;

    virtual float HeightForIndex(UITableView& table, int index) = 0;
    /// With the content's anchored position.
    virtual void OnScrollChanged(Vec2 /*position*/) {}
};

class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;

    virtual int NumberOfCells(UITableView& table) = 0;
    /// One that the table has to spare, or else a new one built in its `Content()`; null leaves the row out.
    virtual UITableViewCell* CellForIndex(UITableView& table, int index) = 0;
};

/// A vertical list of rows of any heights, which keeps cells only for those in sight and reuses the rest. It goes on a
/// scroll view: `Scroller(Axis::Vertical, Box()).With<UITableView>()`. A cell hangs from its row's top, and takes the
/// list's width and the row's height unless it has its own.
class UITableView : public Component {
public:
    using Cells = std::vector<Ref<UITableViewCell>>;

    explicit UITableView(bool reloadOnStart = true) : m_reloadOnStart(reloadOnStart) {}

    /// Both must last as long as the table; they are usually the pop-up that holds it.
    void SetDelegate(UITableViewDelegate* delegate) { m_delegate = delegate; }
    void SetDatasource(UITableViewDataSource* datasource) { m_datasource = datasource; }

    /// The viewport.
    Node& RectTransform() const { return GetNode(); }
    ScrollView& ScrollRect() const { return *m_scrollRect; }
    Node& Content() const;

    void ReloadData();
    /// The next scroll lays the rows out even at the same offset.
    void ResetData() { m_offsetY = 0; }

    /// Null when none is spare.
    UITableViewCell* DequeueReusableCellWithIdentifier(std::string_view identifier);
    UITableViewCell* DequeueReusableCell();

    /// The first and last row in sight.
    int MinIndex() const { return m_minIndex; }
    int MaxIndex() const { return m_maxIndex; }
    /// From the top down.
    const Cells& GetVisibleCells() const { return m_usedCells; }
    /// Null when no such cell is in sight.
    UITableViewCell* CellAtIndex(int index) const;
    UITableViewCell* HeadCellInSight() const;
    UITableViewCell* TailCellInSight() const;

    Vec2 OffsetAtIndex(int index);
    Vec2 GetOffset() const { return Content().AnchoredPosition(); }
    Vec2 MaxOffset();
    void ScrollToOffset(Vec2 offset);
    /// Brings the row's bottom to the bottom of the view.
    void ScrollToIndex(int index);
    /// Keeps the offset between these; either may be `kNoLimit`.
    void SetLImitedRange(float top, float bottom);

    static constexpr float kNoLimit = -1;

    Event<UITableViewCell&> eventCellWillAppear;
    Event<UITableViewCell&> eventCellWillDisappear;

private:
    struct Row {
        int index = -1;
        /// Its anchored y.
        float top = 0;
    };

    void OnAttach() override;
    void OnStart() override;
    void OnScrollChanged(Vec2 normalizedPosition);

    int RowCount();
    float RowHeight(int index) { return m_delegate->HeightForIndex(*this, index); }
    Row IndexFromOffset(float offset);
    float ClampedOffset() const;

    void ShowRowsAt(float offset);
    void PlaceDownwards(Row first, int last);
    void PlaceUpwards(Row head, int first);
    bool PlaceCell(int index, float top);
    void MoveOutOfSight(Ref<UITableViewCell> cell);

    bool m_reloadOnStart;
    bool m_inited = false;
    UITableViewDelegate* m_delegate = nullptr;
    UITableViewDataSource* m_datasource = nullptr;
    Ref<ScrollView> m_scrollRect;
    float m_offsetY = 0;
    int m_minIndex = 0;
    int m_maxIndex = 0;
    Cells m_usedCells;
    /// These stay in the content, inactive, and so end with it.
    Cells m_unUsedCells;
    float m_limitedRangeTop = kNoLimit;
    float m_limitedRangeBottom = kNoLimit;
};

} // namespace Palwick
