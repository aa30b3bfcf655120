/*
 * Serves as both delegate and data source of a table whose rows alternate in height, then scrolls
 * it and compares the visible cells with positions worked out by hand. The table asks the fixture
 * for the number of rows, their heights and their cells, so the row count must be set before each
 * reload.
 */
#include "engine/ui/ScrollView.h"
#include "support/StageTest.h"
#include "ui/widgets/lists/UITableView.h"

using namespace Palwick;
using namespace Testing;

namespace {

/// Even rows are 40 high and odd ones 60, in a view 200 high.
class TableViewTest : public StageTest, public UITableViewDelegate, public UITableViewDataSource {
protected:
    // Can be called again in one test: the table is built only the first time and keeps its scroll
    // offset until the reload, which the test of short content relies on.
    void Load(int rows)
    {
        m_rows = rows;
        if (!m_table) Show(Scroller(Axis::Vertical, Box()).Size(200).With<UITableView>().Bind(m_table));
        m_table->SetDelegate(this);
        m_table->SetDatasource(this);
        m_table->ReloadData();
        Tick();
    }

    float HeightForIndex(UITableView&, int index) override { return index % 2 == 0 ? 40 : 60; }
    int NumberOfCells(UITableView&) override { return m_rows; }

    UITableViewCell* CellForIndex(UITableView& table, int index) override
    {
        // Spare cells are kept apart by kind, so a row gets back a cell of its own parity.
        const std::string kind = index % 2 == 0 ? "even" : "odd";
        if (UITableViewCell* spare = table.DequeueReusableCellWithIdentifier(kind)) return spare;
        return &Make<UITableViewCell>(kind).BuildIn(table.Content()).Get<UITableViewCell>();
    }

    void ExpectRows(int first, int last)
    {
        // Stops before the loop could index past the visible cells.
        ASSERT_EQ(std::ssize(m_table->GetVisibleCells()), last - first + 1);
        for (int row = first; row <= last; ++row) {
            const UITableViewCell& cell = *m_table->GetVisibleCells()[row - first];
            EXPECT_EQ(cell.Index(), row);
            EXPECT_TRUE(cell.IsActive());
            // Two rows take up 100, so row 5 starts at 2 * 100 + 40 = 240, negative because y
            // points up.
            EXPECT_EQ(cell.GetNode().AnchoredPosition(), Vec2(0, -(row / 2 * 100 + row % 2 * 40)));
            EXPECT_EQ(cell.GetNode().Size(), Vec2(200, HeightForIndex(*m_table, row)));
        }
    }

    Ref<UITableView> m_table;
    int m_rows = 0;
};

TEST_F(TableViewTest, KeepsOnlyTheRowsInSightAndReusesTheirCells)
{
    Load(100);
    ExpectRows(0, 4);
    // Offset, first row and last row. At 50, row 0 has gone and row 5, from 240, reaches into the
    // view, which ends at 250. The 100 rows are 5000 high, so 9999 is held at 4800 and -80 at 0.
    // There row 4 counts as in sight although it only touches the lower edge.
    const std::array<int, 3> stops[] = {{50, 1, 5}, {2010, 40, 44}, {1950, 39, 43}, {9999, 96, 99}, {-80, 0, 4}};
    for (const auto& [offset, first, last] : stops) {
        SCOPED_TRACE(offset);
        m_table->ScrollToOffset({0, offset});
        Tick();
        ExpectRows(first, last);
    }
    // Five rows in sight are at most three of either kind, so six cells serve every stop.
    EXPECT_LE(m_table->Content().ChildCount(), 6);
}

TEST_F(TableViewTest, ScrollsToARowWithinItsLimits)
{
    Load(100);
    // Scrolls no further than needed: row 10 ends at 540, and 540 - 200 = 340. Row 99 starts at
    // 4940, but the offset stops at 4800.
    for (const auto& [row, offset] : {std::pair(99, 4800), {0, 0}, {10, 340}}) {
        m_table->ScrollToIndex(row);
        EXPECT_EQ(m_table->GetOffset(), Vec2(0, offset));
    }
    m_table->SetLImitedRange(UITableView::kNoLimit, 500);
    // From 340 the drag alone would reach 640, past the limit of 500.
    Flick(kMiddle, kMiddle + Vec2(0, 300));
    RunFor(3);
    EXPECT_EQ(m_table->GetOffset().y, 500);
}

TEST_F(TableViewTest, ContentShorterThanTheViewStaysAtTheTop)
{
    Load(100);
    // Leaves the table far down, so that the reload with two rows, 100 high in all, has to bring
    // it back to the top.
    m_table->ScrollToIndex(99);
    Load(2);
    ExpectRows(0, 1);
    m_table->ScrollToIndex(1);
    EXPECT_EQ(m_table->GetOffset(), Vec2());

    Load(0);
    EXPECT_FALSE(m_table->TailCellInSight());
}

} // namespace
