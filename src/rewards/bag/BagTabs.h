#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"
#include "player/state/BagItem.h"

namespace Palwick {

/// The bag's three tabs over the title of the page that is open. It only shows; its owner turns the pages.
class BagTabs : public Widget {
public:
    using Page = BagItem::ItemType;

    struct Options {
        /// From the left.
        std::vector<Page> pages;
        /// Of the open page's icon.
        Color mainColor;
        Delegate<void(Page)> tapped;
    };

    explicit BagTabs(Options options) : m_options(std::move(options)) {}

    void ShowPage(Page page);
    void ShowHint(Page page, bool hasNew);
    /// For a dialog drawn smaller than its layout, so that each tab still reaches a finger's height.
    void SetTabHeight(float height);

private:
    View Layout() override;
    View TabFor(Page page);

    Options m_options;
    Ref<Text> m_textPage;
    // One of each for every page.
    std::vector<Ref<Node>> m_buttons;
    std::vector<Ref<Node>> m_imageSelecteds;
    std::vector<Ref<Graphic>> m_imageIcons;
    std::vector<Ref<Node>> m_goHint;
};

} // namespace Palwick
