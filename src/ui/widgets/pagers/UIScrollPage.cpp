/*
 * Picks a page when a drag ends and draws the content to it over the next frames. The drag
 * handlers record where and for how long the content moved, and OnUpdate does the moving until it
 * is close enough, then marks the dot.
 */
#include "ui/widgets/pagers/UIScrollPage.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/diagnostics/Log.h"

namespace Palwick {

namespace {

constexpr int kTotalPages = 3;
constexpr float kScreenWidth = 640;
constexpr float kMoveTime = 1;
/// A drag quicker than this turns the page however short it is.
constexpr float kFlickTime = 0.3f;

} // namespace

void UIScrollPage::OnButton(int number)
{
    Log::i("OnButton: {}", number);
}

void UIScrollPage::OnBeginDrag(const PointerEvent&)
{
    m_needMove = false;
    m_beginX = contentTrans->LocalPosition().x;
    m_dragTime = 0;
}

void UIScrollPage::OnEndDrag(const PointerEvent&)
{
    m_needMove = true;
    m_moveElapsed = 0;
    const float moved = contentTrans->LocalPosition().x - m_beginX;
    // A drag longer than 0.3 seconds must pass 320 units to turn the page; a quicker one needs
    // only some movement.
    const float margin = m_dragTime > kFlickTime ? kScreenWidth / 2 : 0;
    // Content moved to the right shows the page before.
    if (std::abs(moved) > margin) m_curPage = std::clamp(m_curPage + (moved > 0 ? -1 : 1), 0, kTotalPages - 1);
}

void UIScrollPage::OnUpdate()
{
    m_dragTime += Time::Delta();
    if (!m_needMove) return;
    if (auto* scroller = GetNode().Find<ScrollView>()) scroller->StopMovement();

    m_moveElapsed += Time::Delta();
    const Vec2 position = contentTrans->LocalPosition();
    // Pages 0, 1 and 2 rest at 640, 0 and -640.
    const Vec2 target(kScreenWidth * static_cast<float>(1 - m_curPage), position.y);
    // It starts from the present position, not the released one, so the content closes in well
    // before the second is up.
    contentTrans->SetLocalPosition(Lerp(position, target, Clamp01(m_moveElapsed / kMoveTime)));
    if (std::abs(contentTrans->LocalPosition().x - target.x) >= 0.1f) return;

    m_needMove = false;
    for (int i = 0; i < std::ssize(dots); ++i)
        dots[i]->SetTexture(i == m_curPage ? curDotSp : otherDotSp);
}

} // namespace Palwick
