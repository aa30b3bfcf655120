/*
 * Passes the animator's finishing cue to a callback, or destroys the animation if there is none.
 */
#include "ui/widgets/timing/WinAni3dEvents.h"

#include "engine/anim/Animator.h"
#include "framework/diagnostics/Log.h"

namespace Palwick {

void WinAni3dEvents::OnAniFinished()
{
    if (m_aniFinishedCallback) return m_aniFinishedCallback(*this);
    Log::w("动画未注册结束回调事件!");
    // The root that was set goes first; failing that, this node's own root is destroyed.
    if (m_aniRoot) return m_aniRoot->Destroy();
    Log::e("未设置动画的根节点!");
    GetNode().Root().Destroy();
}

void WinAni3dEvents::OnCreate()
{
    auto* animator = GetNode().Find<Animator>();
    if (!animator) return;
    animator->cued.Add(this, [this](const std::string& cue, int) {
        if (cue == "OnAniFinished") OnAniFinished();
    });
}

} // namespace Palwick
