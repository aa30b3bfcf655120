#include "ui/library/categories/CategoryListItem.h"

#include "content/language/UpdatableLanguageMgr.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kRestingFontSize = 28;
constexpr Color kRestingColor = Color::Hex(0x000000, 0.4f);

constexpr float kMarkerHeight = 56;
/// On each side of the caption. "All" is a short word, and gets a pill as wide as the others'.
constexpr float kInset = 18;
constexpr float kAllInset = 35;
/// A marker reaches into the room that the smaller captions of its neighbours leave.
constexpr float kMarkerReach = 8;

std::string CategoryCaption(CategoryType type)
{
    const std::string key(CategoryTypeMethod::Name(type));
    const std::string caption = Term(key);
    return caption.empty() ? UpdatableLanguageMgr::S().GetString(key) : caption;
}

} // namespace

View CategoryListItem::Layout()
{
    // clang-format off
    return Tappable(Box(
        Shape(Colors::Accent, Corner::Round).As("ImageSelected", m_imageSelected)
            .Fill({-kMarkerReach, (kTouchSize - kMarkerHeight) / 2}),
        Heading("").As("TextTitle", m_textTitle).Fill()))
        .Height(kTouchSize).OnClick(this, [this] { m_clickCallback(m_nIndex, true); });
    // clang-format on
}

void CategoryListItem::Init(int index, CategoryType type, bool isSelected, ClickCallback callback)
{
    m_nIndex = index;
    m_clickCallback = std::move(callback);
    m_textTitle->SetText(CategoryCaption(type));

    SetSelected(true);
    const float inset = (type == CategoryType::All ? kAllInset : kInset) - kMarkerReach;
    View()
        .Named(fmt::format("Tab{}", CategoryTypeMethod::Name(type)))
        .Width(std::ceil(m_textTitle->PreferredWidth()) + 2 * inset)
        .ApplyTo(GetNode());
    SetSelected(isSelected);
}

void CategoryListItem::SetSelected(bool isSelected)
{
    m_imageSelected->SetActive(isSelected);
    m_textTitle->SetColor(isSelected ? Colors::Card : kRestingColor);
    m_textTitle->SetFontSize(isSelected ? FontSize::Button : kRestingFontSize);
}

} // namespace Palwick
