/*
 * Lays out a row of tabs and keeps exactly one highlighted while the index is in range. A click
 * selects first and raises the event afterwards, so a listener already sees the new index in
 * Selected.
 */
#include "ui/kit/Tabs.h"

#include "ui/kit/Buttons.h"

#include <fmt/format.h>

namespace Palwick {

View Tab::Layout()
{
    const View label = ButtonLabel(m_text, ButtonSize::Compact).Tint(Colors::Muted).Bind(m_label);
    // The transparent backing gives SetSelected an image to colour.
    return PillButton(kTransparent, {label}, ButtonSize::Compact).Padding({Space::Large, 0}).Bind(m_pill);
}

void Tab::SetSelected(bool isSelected)
{
    m_pill->SetColor(isSelected ? Colors::Accent : kTransparent);
    m_label->SetColor(isSelected ? Colors::Card : Colors::Muted);
}

View Tabs::Layout()
{
    const auto tab = [this](int index) {
        return Make<Tab>(m_titles[index]).As(fmt::format("Tab{}", index), m_tabs).Grow().OnClick(this, [this, index] {
            Select(index);
            tapped(index);
        });
    };
    // Selecting needs m_tabs, which is filled as the row's children are built, so it happens in
    // this later step.
    return Row(Space::Small, Times(static_cast<int>(m_titles.size()), tab)).Do([this](Node&) { Select(0); });
}

void Tabs::Select(int index)
{
    m_selected = index;
    for (int i = 0; i < static_cast<int>(m_tabs.size()); ++i)
        m_tabs[i]->SetSelected(i == index);
}

} // namespace Palwick
