/*
 * Builds the node tree of the works screen and binds the nodes that its other methods use later,
 * such as the grid, the empty card and the marker of the page switch. Layout puts the header over
 * the top and leaves the grid the space below, and Header in turn places the PageSwitch. Taps lead
 * to a popup, to the library tab or to a change of page.
 */
#include "rewards/bag/BagArt.h"
#include "rewards/bag/BagButton.h"
#include "ui/home/BackToTopButton.h"
#include "ui/home/LevelBar.h"
#include "ui/home/MainScreen.h"
#include "ui/home/TopCoinItem.h"
#include "ui/kit/Kit.h"
#include "ui/library/cell/LevelListItem.h"
#include "ui/popups/UIManager.h"
#include "ui/works/MyWorksScreen.h"

namespace Palwick {

namespace {

// The top row, the row of the page switch and a gap. Layout insets the grid by the same height, so
// a taller header moves the grid down with it.
constexpr float kHeaderHeight = kTopRowHeight + kTouchSize + Space::Medium;
constexpr float kPageButtonWidth = 208;
constexpr float kMarkerInset = 6;
constexpr float kEmptyCardWidth = 480;
constexpr Color kPageCaption = Color::Hex(0x4b4b4b);

// The number is captured by value, since the action runs long after this call has returned.
Action Opening(eUIPopupClassName number)
{
    return {&UIManager::S(), [number] { UIManager::S().ShowPopup(number); }};
}

void GoToLibrary()
{
    // Without a current main screen the tap does nothing.
    if (MainScreen* home = MainScreen::Current()) home->ShowSubScreen(kLibraryTabId);
}

// The side is -1 for left and 1 for right. The centres then lie at -104 and 104, so two buttons of
// 208 meet in the middle and fill the switch's width of 416.
View PageButton(std::string caption, float side)
{
    return Tappable(Box(Strong(std::move(caption)).Tint(kPageCaption).Named("Text").Fill(Space::Medium)))
        .Size(kPageButtonWidth, kTouchSize)
        .At(Anchor::Center, {side * kPageButtonWidth / 2, 0});
}

} // namespace

// The empty card and the grid share the area below the header, and RefreshCurrentPageData
// activates one or the other. The card's shift by half the header's height centres it in that
// area.
View MyWorksScreen::Layout()
{
    // clang-format off
    return Box(
        Make<BagBackground>().As("Background", m_background).Fill(),
        LevelListItem::Grid(Space::Margin).As("ScrollRect", m_gridTableView).Fill({0, kHeaderHeight, 0, 0}),
        Card(Column(Space::Large,
            Motif("palette", IconSize::Emblem),
            Body("").As("TextPageEmptyHint", m_textPageEmptyHint),
            PrimaryButton(Term("GoPaint")).Named("ButtonGoPaint").OnClick(GoToLibrary)))
            .Padding(Space::Huge).Width(kEmptyCardWidth).At(Anchor::Center, {0, -kHeaderHeight / 2}).Bind(m_emptyPage),
        Box(Header()).Backed(Colors::Card).Height(kHeaderHeight).DockTop(),
        PageColumn(Box(Make<BackToTopButton>().Bind(m_showButton))));
    // clang-format on
}

// The storefront and the bag button open the same popup.
View MyWorksScreen::Header()
{
    // clang-format off
    return Column(0,
        Row(Space::Medium,
            Make<LevelBar>().Bind(m_levelBar),
            Spacer(),
            IconButton("settings").Named("ButtonSetting").OnClick(Opening(eUIPopupClassName::Setting)),
            Make<TopCoinItem>().Bind(m_topCoinItem))
            .Height(kTopRowHeight),
        Row(Space::Medium,
            PageSwitch(),
            IconButton("storefront", Colors::Accent).Named("BtnShop").OnClick(Opening(eUIPopupClassName::Bag)),
            Make<BagButton>().As("ButtonBag", m_bagButton).OnClick(Opening(eUIPopupClassName::Bag))))
        .Padding({Space::Margin, 0}).Size(kPageWidth, kHeaderHeight);
    // clang-format on
}

// The marker starts over the left button, in line with the page that the screen starts on. It
// shares its parent with both buttons, so RefreshCurrentPageData can move it to a button's local x
// as it stands. At 208 less 6 on either side it is 196 wide.
View MyWorksScreen::PageSwitch()
{
    // clang-format off
    return Box(
        Card(Box()).Rounded(Corner::Round).As("ImageSelected", m_imageSelected)
            .Size(kPageButtonWidth - 2 * kMarkerInset, kTouchSize - 2 * kMarkerInset)
            .At(Anchor::Center, {-kPageButtonWidth / 2, 0}),
        PageButton(Term("PagePlaying"), -1).As("ButtonPagePlaying", m_buttonPagePlaying)
            .OnClick(this, &MyWorksScreen::OnClickPagePlaying),
        PageButton(Term("PageCompleted"), 1).As("ButtonPageCompleted", m_buttonPageCompleted)
            .OnClick(this, [this] { OnClickChangePage(Page::Completed); }))
        .Size(2 * kPageButtonWidth, kTouchSize).Backed(Colors::Track, Corner::Round);
    // clang-format on
}

} // namespace Palwick
