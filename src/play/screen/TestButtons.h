#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class PictureArea;

/// A tester's short cuts on the colouring screen, shown only in a test build. Those that tune the lines and the zoom
/// stay hidden even there, until somebody who needs them shows them.
class TestButtons : public Widget {
public:
    void Initialize(PictureArea& pictureArea);

    Action onFinish;
    /// Finishes the picture and replays it with nothing else on the screen.
    Action onFinishForArt;

private:
    View Layout() override;

    void ChangeThreshold(float change);
    void ToggleOutline();
    void ChangeMaxScale(float change);
    void OnRefreshOutlineShaderEdgeAlphaThreshold();
    void ShowMaxScale();

    Ref<PictureArea> m_pictureArea;
    Ref<Text> m_buttonAddLine;
    Ref<Text> m_buttonPlusLine;
    Ref<Text> m_buttonOutline;
    Ref<Text> m_buttonAddMaxScale;
    Ref<Text> m_buttonPlusMaxScale;
};

} // namespace Palwick
