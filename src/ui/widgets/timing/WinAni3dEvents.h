#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Hears the end of the win animation: the cue "OnAniFinished" of the animator on its node.
class WinAni3dEvents : public Component {
public:
    using Callback = Delegate<void(WinAni3dEvents&)>;

    Ref<Node> AniRoot() const { return m_aniRoot; }
    void SetAniRoot(Ref<Node> root) { m_aniRoot = std::move(root); }
    void SetAniFinishedCallback(Callback callback) { m_aniFinishedCallback = std::move(callback); }

    /// With nobody to tell, the animation is destroyed.
    void OnAniFinished();

private:
    void OnCreate() override;

    Ref<Node> m_aniRoot;
    Callback m_aniFinishedCallback;
};

} // namespace Palwick
