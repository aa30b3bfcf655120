/*
 * Browses the trophies of a year's months: the chosen month on top, the year's grid below.
 * m_curYear and m_selectMonth hold the choice; opening, tapping a cell and changing the year all
 * go through OnClickCell to RefreshView, which rebuilds the whole page from DataManager.
 */
#include "daily/challenge/ChallengeNewTrophyRoomPopup.h"

#include "daily/challenge/CalendarRules.h"
#include "daily/challenge/ChallengeArt.h"
#include "framework/lists/UGridListView.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

View ChallengeNewTrophyRoomPopup::Layout()
{
    // The step sets both the side and the direction: -1 stands 140 to the left and goes back a
    // year.
    const auto arrow = [this](std::string icon, int step) {
        return IconButton(std::move(icon)).At(Anchor::Center, {140.0f * step, 0}).OnClick(this, [this, step] {
            MoveYear(step);
        });
    };
    const ListOptions options{.spacing = {Space::Medium, Space::Medium}, .maxRow = 3};
    // clang-format off
    return Page(Term("TrophyRoom"), BackButton().Named("ButtonClose").OnClick(Closing(false)),
        Box(PageColumn(Column(Space::Medium,
            Box(Prize(Picture().Bind(m_imgTrophy).Size(IconSize::Hero))).Height(IconSize::Hero + IconSize::Emblem),
            Heading("").As("TextMonthData", m_textMonthData),
            Note("").As("TextMonthInfo", m_textMonthInfo),
            Box(arrow("chevron_left", -1).As("ButtonLeft", m_btnLeft),
                Heading("").As("TextYear", m_textYear).At(Anchor::Center),
                arrow("chevron_right", 1).As("ButtonRight", m_btnRight)).Height(kTouchSize),
            Make<UGridListView>(Make<ChallengeNewTrophyRoomItemCell>(), options).Bind(m_gridListView).Grow())
            .Padding(Space::Margin))));
    // clang-format on
}

void ChallengeNewTrophyRoomPopup::Initialize()
{
    Popup::Initialize();
    m_gridListView->SetCellRenderer({this, &ChallengeNewTrophyRoomPopup::OnCellRenderer});
}

void ChallengeNewTrophyRoomPopup::OnShowing(const Args& inData)
{
    // The year comes first, because OnClickCell redraws at once with both values. Missing inputs
    // fall back to today.
    m_curYear = inData.GetOr<int>(0, Calendar::Today().year);
    OnClickCell(inData.GetOr<int>(1, Calendar::Today().month));
}

void ChallengeNewTrophyRoomPopup::RefreshView()
{
    const DataManager& data = DataManager::S();
    const int tier = data.GetChallengeNewTrophyInfo(m_curYear, m_selectMonth).tier;
    m_textYear->SetNumber(m_curYear);
    m_textMonthData->SetText(Term("MonthOfYear", ChallengeNewTrophyRoomItem{m_selectMonth}.MonthName(), m_curYear));
    m_textMonthInfo->SetText(Term(tier < kTrophyTiers ? "TrophyRoom Message" : "Won All Trophies"));
    m_imgTrophy->SetTexture(TrophyArt(tier));

    const Date first = DataManager::ChallengeNewMinPlayDate();
    m_listInfos.clear();
    for (const int month : CalendarRules::MonthsOfYear(m_curYear, first, Calendar::Today())) {
        const ChallengeTrophyInfo info = data.GetChallengeNewTrophyInfo(m_curYear, month);
        m_listInfos.push_back({month, info.tier, info.remain});
    }
    // The list must be complete before the count is set, since OnCellRenderer looks its entries up
    // by index.
    m_gridListView->SetDataCount(static_cast<int>(m_listInfos.size()));
    // The arrows vanish at the same limits at which MoveYear refuses.
    m_btnLeft->SetActive(first.year < m_curYear);
    m_btnRight->SetActive(m_curYear < Calendar::Today().year);
}

void ChallengeNewTrophyRoomPopup::OnCellRenderer(Node& cell, int index)
{
    auto& month = cell.Get<ChallengeNewTrophyRoomItemCell>();
    // The index is a place in the list, not a month number, so the month is read from the entry.
    month.Reload(m_listInfos.at(index), {this, &ChallengeNewTrophyRoomPopup::OnClickCell});
    month.SetSelect(month.Month() == m_selectMonth);
}

void ChallengeNewTrophyRoomPopup::OnClickCell(int month)
{
    m_selectMonth = month;
    RefreshView();
}

void ChallengeNewTrophyRoomPopup::MoveYear(int step)
{
    const Date today = Calendar::Today();
    const int year = m_curYear + step;
    if (year > today.year || year < DataManager::ChallengeNewMinPlayDate().year) return;
    m_curYear = year;
    // An earlier year opens at December. In May 2024, going back gives December 2023 and going
    // forward again May 2024.
    OnClickCell(year == today.year ? today.month : 12);
}

} // namespace Palwick
