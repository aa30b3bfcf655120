/*
 * Rebuilds the page from the current list of games at each showing, opening a new row for every
 * second cell.
 */
#include "ui/dialogs/MoreGamePopup.h"

#include "platform/services/KelCB.h"
#include "ui/dialogs/MoreGameCell.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

// Centres lie 300 apart and cells are 260 wide, which leaves a gap of 40.
constexpr float kColumnOffset = 150;
constexpr float kRowHeight = MoreGameCell::kSize.y + Space::Huge;
constexpr float kGrowSeconds = 0.5f;
constexpr float kStagger = 0.2f;

} // namespace

View MoreGamePopup::Layout()
{
    return Page(Term("MoreGames"), BackButton().Named("ButtonClose").OnClick(Closing(false)),
        Scroller(Axis::Vertical, Column(0).Bind(m_rows)));
}

void MoreGamePopup::OnShowing(const Args&)
{
    m_rows->DestroyChildren();
    Node* row = nullptr;
    int count = 0;
    for (const KelCBItemMoreGame& game : KelCB::GetMoreGames()) {
        // The first game counts as left, so `row` is set before it is used. An odd last game
        // stands alone on the left.
        const bool isLeft = count++ % 2 == 0;
        if (isLeft) row = &Box().Named("Row").Height(kRowHeight).BuildIn(m_rows);
        Node& cell =
            Make<MoreGameCell>().At(Anchor::Center, {isLeft ? -kColumnOffset : kColumnOffset, 0}).BuildIn(*row);
        cell.Get<MoreGameCell>().InitData(game, false);
        // `count` has already gone up: the first cell waits 0.2 seconds, the fifth 1.0.
        PopIn(cell, kGrowSeconds, kStagger * static_cast<float>(count));
    }
}

} // namespace Palwick
