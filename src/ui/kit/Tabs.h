#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// A button with a word, which lies on a pink pill while it is the chosen one.
class Tab : public Widget {
public:
    explicit Tab(std::string text = {}) : m_text(std::move(text)) {}

    void SetSelected(bool isSelected);

private:
    View Layout() override;

    std::string m_text;
    Ref<Image> m_pill;
    Ref<Text> m_label;
};

/// A row of tabs of equal width, named "Tab0" and so on, of which one is chosen.
class Tabs : public Widget {
public:
    explicit Tabs(std::vector<std::string> titles) : m_titles(std::move(titles)) {}

    int Selected() const { return m_selected; }
    /// Changes only the look.
    void Select(int index);
    Tab& At(int index) const { return *m_tabs.at(index); }

    /// The player chose one, which may be the one that was chosen already.
    Event<int> tapped;

private:
    View Layout() override;

    std::vector<std::string> m_titles;
    std::vector<Ref<Tab>> m_tabs;
    int m_selected = 0;
};

} // namespace Palwick
