#pragma once

#include "engine/input/Pointer.h"
#include "framework/Prelude.h"

namespace Palwick {

/// Settles three pages, each as wide as the reference screen, after a drag. It goes on the scroll view that moves them;
/// their middle is at a local x of 0.
class UIScrollPage : public Component, public DragHandler {
public:
    int CurPage() const { return m_curPage; }
    static void OnButton(int number);

    Ref<Node> contentTrans;
    std::vector<Ref<Image>> dots;
    Ref<Texture> curDotSp;
    Ref<Texture> otherDotSp;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    int m_curPage = 0;
    float m_dragTime = 0;
    float m_beginX = 0;
    bool m_needMove = false;
    float m_moveElapsed = 0;
};

} // namespace Palwick
