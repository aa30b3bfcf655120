#pragma once

#include "engine/input/Pointer.h"
#include "framework/Prelude.h"

namespace Palwick {

/// A pager that snaps to one of a row of equal cells. It goes on a scroll view whose content is a grid of one row:
/// `Scroller(Axis::Horizontal, Grid(0, pageSize, {}, pages)).With<UISnapPage>()`. It takes no touches while it glides.
class UISnapPage : public Component, public DragHandler {
public:
    /// These glide; `MoveToIndex` jumps.
    void SnapToNext() { SnapToIndex(m_cellIndex + 1); }
    void SnapToPrev() { SnapToIndex(m_cellIndex - 1); }
    void SnapToIndex(int index);
    void MoveToIndex(int index);
    void MoveToStartIndex() { MoveToIndex(startingIndex); }
    /// Which of the elements, in their first order, is in view.
    int CurrentIndex() const;

    /// Each dot is the mark of the present page; its parent is the place that it lights up.
    void SetDots(std::vector<Ref<Image>> dots);
    /// How many of the dots are in use.
    void SetRealItemCount(int count);

    int LayoutElementCount() const { return static_cast<int>(AllElements().size()); }
    std::vector<Node*> AllElements() const;
    /// At the end.
    void PushLayoutElement(Node& element);
    void PopLayoutElement();
    /// At the start; the cell in view stays in view.
    void UnshiftLayoutElement(Node& element);
    void ShiftLayoutElement();

    int startingIndex = 0;
    bool wrapAround = false;
    /// It turns a page by itself every few seconds.
    bool autoMove = true;
    float lerpTimeMilliSeconds = 200;
    /// A drag turns the page when it goes this far through a cell, or this many pixels in a millisecond.
    float triggerPercent = 5;
    float triggerAcceleration = 1;

    /// With the cell for which it has just set out.
    Event<int> onRelease;
    Event<> onLerpComplete;

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    struct Glide {
        float releasedX = 0;
        double startedAt = 0;
        bool wraps = false;
    };

    void OnAttach() override;
    void OnCreate() override;
    void OnLateUpdate() override;

    Routine AdvanceByItself();
    void RestartAutoMove();
    float CellWidth() const;
    float TargetX() const { return -CellWidth() * static_cast<float>(m_cellIndex); }
    int MaxIndex() const;
    void GoToCell(int index);
    void StartGlide(bool wraps);
    void Wrap();
    void ShiftCells(int count);
    void ResizeContent();
    void RefreshDots();

    Ref<ScrollView> m_scrollRect;
    Ref<Group> m_canvasGroup;
    Ref<Node> m_content;
    std::vector<Ref<Image>> m_dots;
    int m_realItemCount = 0;
    /// Counted on through every wrap, unlike the cell's.
    int m_actualIndex = 0;
    int m_cellIndex = 0;
    bool m_indexChangeTriggered = false;
    std::optional<Glide> m_glide;
};

} // namespace Palwick
