#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"
#include "platform/services/KelCBItemMoreGame.h"

namespace Palwick {

/// One of the maker's other games: its icon, whose texture it owns, and its name. A tap opens it in the store.
class MoreGameCell : public Widget {
public:
    static constexpr Vec2 kSize{260, 300};

    /// With `showFree` the way to the store is a button below the name; without, it is the whole cell.
    void InitData(const KelCBItemMoreGame& item, bool showFree);

private:
    View Layout() override;
    Routine LoadIcon(std::string path);
    void Open();

    Ref<Image> m_imageIcon;
    Ref<Node> m_goShadow;
    Ref<Text> m_textName;
    Ref<Node> m_buttonOpen;
    Ref<Node> m_buttonFree;
    KelCBItemMoreGame m_pItemData;
    std::shared_ptr<Texture> m_pSpriteIcon;
};

} // namespace Palwick
