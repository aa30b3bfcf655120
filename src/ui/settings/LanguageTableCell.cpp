/*
 * Draws one row of the chooser in the form its type asks for, and passes a tap on a language on as
 * its row index. The type is fixed at construction and decides the layout, the height and the
 * identifier under which the table reuses the cell, so a cell is only ever refilled with a row of
 * its own type.
 */
#include "ui/settings/LanguageTableCell.h"

#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

// The array below is indexed by the enum's value, so its order must follow `CellType`.
struct Kind {
    const char* identifier;
    float height;
};

/// By `CellType`.
constexpr Kind kKinds[] = {{"GroupTitle", 48}, {"Language", kTouchSize}, {"Separator", Space::Tight}};

} // namespace

std::string LanguageTableCell::IdentifierOf(CellType type)
{
    return kKinds[static_cast<int>(type)].identifier;
}

float LanguageTableCell::HeightOf(CellType type)
{
    return kKinds[static_cast<int>(type)].height;
}

View LanguageTableCell::Layout()
{
    const Insets sides{Space::Medium, 0};
    if (m_type == CellType::Separator) return Box(Shape(Colors::Page).Fill(sides));
    if (m_type == CellType::GroupTitle)
        return Box(Shape(Colors::Page, Space::Small).Fill(), LeftAligned(Caption("")).Fill(sides).Bind(m_textName));

    // clang-format off
    return Box(Tappable(Row(Space::Medium,
        LeftAligned(Strong("")).Grow().As("TextName", m_textName),
        IconBadge("check", Colors::Accent).As("Checker", m_goChecker)))
        .Padding(sides).Fill().Named("ButtonMain").OnClick(this, &LanguageTableCell::OnMainButtonClicked));
    // clang-format on
}

void LanguageTableCell::SetData(int index, const std::string& name, bool isChecked)
{
    m_row = index;
    // Parts that the layout of this type did not bind are null: a separator has no text, and only
    // a language has a check mark. A title is a term to translate, while a language's name is
    // shown as it is.
    if (m_textName) m_textName->SetText(m_type == CellType::GroupTitle ? Term(name) : name);
    if (m_goChecker) m_goChecker->SetActive(isChecked);
}

} // namespace Palwick
