#pragma once

#include "engine/core/Service.h"

namespace Engine {

class Node;

/// Settles sizes and places from the roots down, along the branches that are marked as changed and no others. The
/// application runs it before each frame is drawn.
class LayoutPass : public Service<LayoutPass> {
public:
    void ResolveScene();
    /// See `ResolveLayout`.
    void Resolve(Node& node);

    bool CountsAsActive(const Node& node) const;

private:
    void Settle(Node& root);
    void LayOut(Node& node);

    /// The node for which `Resolve` is at work.
    const Node* m_wanted = nullptr;
};

} // namespace Engine
