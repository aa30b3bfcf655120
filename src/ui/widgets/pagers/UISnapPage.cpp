/*
 * Keeps a row of cells settled on one index, gliding there after a drag, a call or the automatic
 * timer. GoToCell changes the index and tells the listeners, StartGlide notes where the content
 * is, and OnLateUpdate carries it to TargetX. Two counts run side by side: m_cellIndex is the
 * place in the present order of siblings, while m_actualIndex ignores the reordering that Wrap
 * does. Code that reorders cells must therefore go through ShiftCells, which moves index and
 * content together.
 */
#include "ui/widgets/pagers/UISnapPage.h"

#include "engine/core/Time.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace Palwick {

namespace {

constexpr float kAutoMoveInterval = 5;
constexpr float kMillisecond = 0.001f;

} // namespace

void UISnapPage::SnapToIndex(int index)
{
    const int maxIndex = MaxIndex();
    const bool wraps = wrapAround && maxIndex > 0;
    // A wrapping pager is not clamped, because Wrap brings a cell round to the near end after the
    // glide.
    GoToCell(wraps ? index : std::clamp(index, 0, maxIndex));
    StartGlide(wraps);
}

void UISnapPage::MoveToIndex(int index)
{
    // An index out of range keeps the present cell, though onRelease is still raised.
    GoToCell(index >= 0 && index <= MaxIndex() ? index : m_cellIndex);
    m_content->SetAnchoredX(TargetX());
}

int UISnapPage::CurrentIndex() const
{
    const int count = LayoutElementCount();
    // The remainder of a negative number is negative in C++, so the count is added: -1 of 5
    // elements gives 4.
    return count > 0 ? (m_actualIndex % count + count) % count : 0;
}

void UISnapPage::SetDots(std::vector<Ref<Image>> dots)
{
    m_dots = std::move(dots);
    SetRealItemCount(static_cast<int>(m_dots.size()));
}

void UISnapPage::SetRealItemCount(int count)
{
    m_realItemCount = count;
    for (int i = 0; i < std::ssize(m_dots); ++i)
        m_dots[i]->GetNode().Parent()->SetActive(i < count);
    RefreshDots();
}

std::vector<Node*> UISnapPage::AllElements() const
{
    std::vector<Node*> elements = m_content->Children();
    // Inactive and doomed nodes count neither as pages nor towards the content's width.
    std::erase_if(elements, [](const Node* node) { return !node->IsActive() || node->IsDoomed(); });
    return elements;
}

void UISnapPage::PushLayoutElement(Node& element)
{
    element.SetParent(m_content.Get());
    ResizeContent();
}

void UISnapPage::PopLayoutElement()
{
    if (LayoutElementCount() == 0) return;
    // Losing an element can lower MaxIndex, so a cell at that limit steps back while the element
    // still counts.
    if (m_cellIndex > 0 && m_cellIndex == MaxIndex()) --m_cellIndex;
    AllElements().back()->Destroy();
    ResizeContent();
}

void UISnapPage::UnshiftLayoutElement(Node& element)
{
    PushLayoutElement(element);
    element.SetAsFirstSibling();
    ShiftCells(1);
}

void UISnapPage::ShiftLayoutElement()
{
    if (LayoutElementCount() == 0) return;
    AllElements().front()->Destroy();
    ResizeContent();
    ShiftCells(-1);
}

void UISnapPage::OnDrag(const PointerEvent& event)
{
    StopRoutines();
    // Pixels in a millisecond: 20 pixels in a frame of 0.016 seconds is 1.25, which passes a
    // trigger of 1. A frame of no length gives no finite speed and is ignored.
    const float speed = std::abs(event.delta.x) * kMillisecond / Time::Delta();
    if (std::isfinite(speed) && speed > triggerAcceleration) m_indexChangeTriggered = true;
}

void UISnapPage::OnEndDrag(const PointerEvent& event)
{
    RestartAutoMove();
    const float cells = std::abs(m_content->AnchoredPosition().x - TargetX()) / CellWidth();
    // The exchange comes first so that the flag is cleared whichever way this goes. A slow drag of
    // 0.04 of a cell is 4 percent, within a trigger of 5, and glides back to the same cell.
    if (!std::exchange(m_indexChangeTriggered, false) && cells * 100 <= triggerPercent) return StartGlide(false);

    const float whole = std::floor(cells);
    const int amount = whole == 0 || (cells - whole) * 100 > triggerPercent ? 1 : static_cast<int>(whole);
    SnapToIndex(m_cellIndex + (event.pressPosition.x > event.position.x ? amount : -amount));
}

void UISnapPage::OnAttach()
{
    m_scrollRect = GetNode().Get<ScrollView>();
    m_canvasGroup = GetNode().GetOrAdd<Group>();
    m_content = m_scrollRect->Content();
}

void UISnapPage::OnCreate()
{
    // Both counts start equal, so MoveToStartIndex adds no difference in GoToCell.
    m_actualIndex = m_cellIndex = startingIndex;
    m_content->SetAnchoredX(TargetX());
    ResizeContent();
    if (startingIndex < LayoutElementCount()) MoveToStartIndex();
    RestartAutoMove();
}

void UISnapPage::OnLateUpdate()
{
    if (!m_glide) return;
    const auto elapsed = static_cast<float>(Time::Game() - m_glide->startedAt);
    const float duration = lerpTimeMilliSeconds * kMillisecond;
    // A duration of 0 gives a share of 1 without a division.
    const float share = elapsed < duration ? elapsed / duration : 1;
    m_content->SetAnchoredX(Lerp(m_glide->releasedX, TargetX(), share));
    m_scrollRect->StopMovement();
    if (std::abs(m_content->AnchoredPosition().x - TargetX()) >= 0.001f) return;

    m_content->SetAnchoredX(TargetX());
    m_canvasGroup->SetBlocksTouches(true);
    // The glide is emptied before the listeners run, so one of them may start another that lasts.
    if (std::exchange(m_glide, std::nullopt)->wraps) Wrap();
    onLerpComplete();
}

Routine UISnapPage::AdvanceByItself()
{
    while (true) {
        co_await Seconds(kAutoMoveInterval);
        // Without wrapping, the last page stays put here, as SnapToIndex clamps.
        SnapToNext();
    }
}

void UISnapPage::RestartAutoMove()
{
    // Stopping first leaves one routine at a time, with a full interval ahead of it.
    StopRoutines();
    if (autoMove) StartRoutine(AdvanceByItself());
}

float UISnapPage::CellWidth() const
{
    // At least 1, since other methods divide by it.
    return std::max(m_content->Get<GridLayout>().CellSize().x, 1.0f);
}

int UISnapPage::MaxIndex() const
{
    ResolveLayout(GetNode());
    // A view 640 wide with cells of 200 shows 3, so 5 elements give a highest index of 2.
    const int inView = std::max(static_cast<int>(GetNode().Size().x / CellWidth()), 1);
    return std::max(LayoutElementCount() - inView, 0);
}

void UISnapPage::GoToCell(int index)
{
    m_actualIndex += index - std::exchange(m_cellIndex, index);
    RefreshDots();
    onRelease(m_cellIndex);
}

void UISnapPage::StartGlide(bool wraps)
{
    m_glide = Glide{m_content->AnchoredPosition().x, Time::Game(), wraps};
    m_canvasGroup->SetBlocksTouches(false);
}

void UISnapPage::Wrap()
{
    const std::vector<Node*> elements = AllElements();
    if (elements.empty()) return;
    // With 5 elements and one in view, arriving at cell 4 sends the first element to the end and
    // the same page becomes cell 3.
    if (m_cellIndex <= 1) {
        elements.back()->SetAsFirstSibling();
        ShiftCells(1);
    } else if (m_cellIndex >= MaxIndex() - 1) {
        elements.front()->SetAsLastSibling();
        ShiftCells(-1);
    }
}

void UISnapPage::ShiftCells(int count)
{
    m_cellIndex += count;
    // With cells of 200, a shift of 1 takes the content from -200 to -400, which offsets the new
    // order.
    m_content->SetAnchoredX(m_content->AnchoredPosition().x - CellWidth() * static_cast<float>(count));
}

void UISnapPage::ResizeContent()
{
    m_content->SetSizeDelta({CellWidth() * static_cast<float>(LayoutElementCount()), m_content->SizeDelta().y});
}

void UISnapPage::RefreshDots()
{
    // No dot has the index -1, so a count of 0 lights none and avoids the remainder by zero.
    const int current = m_realItemCount > 0 ? CurrentIndex() % m_realItemCount : -1;
    for (int i = 0; i < std::ssize(m_dots); ++i)
        m_dots[i]->SetActive(i == current);
}

} // namespace Palwick
