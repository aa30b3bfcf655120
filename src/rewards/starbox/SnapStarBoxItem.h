#pragma once

#include "engine/ui/Widget.h"
#include "ui/popups/InputBlock.h"

namespace Palwick {

/// A shortcut to the star box that any screen may place: a small chest over its progress.
class SnapStarBoxItem : public Widget {
public:
    void RefreshStarBox();
    /// A full box rattles and opens; any other shows its progress.
    void OpenStarBox();

private:
    View Layout() override;
    void OnStart() override;

    Ref<Slider> m_slider;
    Ref<Text> m_text;
    Ref<Node> m_goBox;
    std::optional<InputBlock> m_block;
};

} // namespace Palwick
