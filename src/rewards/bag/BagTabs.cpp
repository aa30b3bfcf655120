/*
 * Lays out a row of tabs over a title and repaints them when told which page is open. Layout
 * builds the tabs in the order of m_options.pages, so a place in that list is also the index into
 * the bound node lists. A tap only calls the owner's delegate; the look changes when ShowPage is
 * called.
 */
#include "rewards/bag/BagTabs.h"

#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

struct PageLook {
    const char* term;
    const char* icon;
};

/// By item type.
constexpr PageLook kPages[] = {{"Backgrounds", "wallpaper"}, {"Effect", "auto_awesome"}, {"Frame", "filter_frames"}};
constexpr Color kBarColor = Colors::Accent;
constexpr Color kRestingIcon = kWhite.WithAlpha(0.5f);

const PageLook& LookOf(BagTabs::Page page)
{
    // The type's number is the index, so kPages must keep the order of the item types.
    return kPages[static_cast<int>(page)];
}

} // namespace

View BagTabs::Layout()
{
    std::vector<View> tabs;
    for (const Page page : m_options.pages)
        tabs.push_back(TabFor(page));
    return Column(Space::Medium, Row(0, tabs).Backed(kBarColor, Corner::Round), Strong("").As("TextPage", m_textPage));
}

View BagTabs::TabFor(Page page)
{
    // ShowPage gives the open icon the main colour. A white icon would vanish on a white marker,
    // so the marker is then only a quarter opaque.
    const Color marker = m_options.mainColor == kWhite ? kWhite.WithAlpha(0.25f) : kWhite;
    // clang-format off
    return Tappable(Box(
        Shape(marker, Corner::Round).Bind(m_imageSelecteds).Fill(Space::Small),
        Icon(LookOf(page).icon).Bind(m_imageIcons),
        RedDot().As("Hint", m_goHint).At(Anchor::Center, {Space::Large, Space::Medium}).Hidden()))
        .Named(fmt::format("ButtonPage{}", LookOf(page).term)).Bind(m_buttons).Height(kTouchSize).Grow()
        .OnClick(this, [this, page] { m_options.tapped(page); });
    // clang-format on
}

void BagTabs::ShowPage(Page page)
{
    m_textPage->SetText(Term(LookOf(page).term));
    for (size_t tab = 0; tab < m_options.pages.size(); ++tab) {
        const bool isOpen = m_options.pages[tab] == page;
        m_imageSelecteds[tab]->SetActive(isOpen);
        m_imageIcons[tab]->SetColor(isOpen ? m_options.mainColor : kRestingIcon);
    }
}

void BagTabs::SetTabHeight(float height)
{
    for (const Ref<Node>& button : m_buttons) {
        button->EditHints().height = height;
        button->SetSizeDelta({button->SizeDelta().x, height});
    }
}

void BagTabs::ShowHint(Page page, bool hasNew)
{
    // A page that is not among the options gives the index past the last, and at() throws.
    m_goHint.at(std::ranges::find(m_options.pages, page) - m_options.pages.begin())->SetActive(hasNew);
}

} // namespace Palwick
