#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// A shortcut to the star box: a small chest over its progress. It acts only while the home screen is the current one.
class SnapStarBoxItem : public Widget {
public:
    void RefreshStarBox();
    /// A full box rattles and opens; any other shows its progress.
    void OpenStarBox();

private:
    View Layout() override;
    void OnStart() override;
    void OnRefreshStar() { RefreshStarBox(); }
    Routine ShakeAndPresent();

    Ref<Slider> m_slider;
    Ref<Text> m_text;
    Ref<Node> m_goBox;
    Ref<Node> m_tranBoxContainer;
};

} // namespace Palwick
