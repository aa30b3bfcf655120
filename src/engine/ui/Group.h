#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades a subtree, or takes it out of play, as one. Groups multiply with the groups above them.
class Group final : public Component {
public:
    explicit Group(float alpha = 1) : m_alpha(alpha) {}

    /// Has no bearing on touches. At 0 the subtree costs nothing to draw.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);

    bool IgnoresParents() const { return m_ignoresParents; }
    void SetIgnoresParents(bool ignoresParents);

    /// Without it the controls below still swallow touches, but act on none.
    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool isInteractable) { m_isInteractable = isInteractable; }

    /// Without it touches pass through the subtree.
    bool BlocksTouches() const { return m_blocksTouches; }
    void SetBlocksTouches(bool blocksTouches) { m_blocksTouches = blocksTouches; }

    /// Opaque and in play, or clear and out of it.
    void SetShown(bool isShown);

private:
    float m_alpha;
    bool m_ignoresParents = false;
    bool m_isInteractable = true;
    bool m_blocksTouches = true;
};

/// What the groups on and above a node come to.
float AlphaInTree(const Node& node);
bool IsInteractableInTree(const Node& node);

} // namespace Engine
