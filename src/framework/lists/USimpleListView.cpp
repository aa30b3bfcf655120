/*
 * Lays equal cells in one line, and puts a viewport node between the list and its content that
 * shrinks to the content when a short list is centred.
 */
#include "framework/lists/USimpleListView.h"

#include "engine/ui/ScrollView.h"

namespace Zeltor {

int USimpleListView::GetMaxShowItemNum() const
{
    // Negating twice rounds up: a view of 1000 with a pitch of 300 gives 4 lines.
    const int touchedLines = -StepsIn(-Along(ViewSize()), LinePitch());
    return touchedLines + 1;
}

Vec2 USimpleListView::GetItemAnchorPos(int index) const
{
    return PlaceInLine(LinePitch() * static_cast<float>(index), GetItemSize(index)) + Options().padding;
}

void USimpleListView::OnAttach()
{
    // Creates the content and scroll view used below, so it goes first.
    IUListView::OnAttach();
    m_viewPort = GetNode().AddChild("viewport");
    Content().SetParent(m_viewPort.Get());
    Scroll().SetViewport(m_viewPort);
}

void USimpleListView::AdjustViewportSize(Vec2 contentSize)
{
    const bool isCentred = Options().alignment == Alignment::Mid && Along(contentSize) < Along(ViewSize());
    m_viewPort->SetSize(isCentred ? contentSize : ViewSize());
}

} // namespace Zeltor
