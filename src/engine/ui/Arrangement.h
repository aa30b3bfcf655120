#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Measurable.h"

#include <unordered_map>
#include <vector>

namespace Engine {

/// What rows, columns and grids share: it sizes and places its node's children when the layout pass asks. It remembers
/// what it gave each one, and leaves a child alone while that stays the same.
class Arrangement : public Component, public Measurable {
public:
    Vec2 Measure(float maxWidth) final;
    /// The layout pass's part. The node's own size is settled by now.
    void Arrange();

protected:
    virtual Vec2 MeasureMembers(float maxWidth) = 0;
    virtual void PlaceMembers() = 0;

    /// The children that take a place.
    std::vector<Node*> Members(bool withInactive = false) const;
    /// The size that a child would have if it had never been stretched here.
    Vec2 OwnSize(const Node& child) const;
    /// `corner` is its top-left one, to the right of and below the node's.
    void Place(Node& child, Vec2 corner, Vec2 size);
    void Invalidate();

    void OnEnable() override { Invalidate(); }

private:
    struct Placement {
        Lifetime child;
        Vec2 ownSize;
        Vec2 size;
        Vec2 position;
    };

    struct Measurement {
        float maxWidth = 0;
        Vec2 size;
    };

    const Placement* FindPlacement(const Node& child) const;

    std::unordered_map<const Node*, Placement> m_placements;
    /// They hold until something below the node changes.
    std::vector<Measurement> m_measurements;
};

} // namespace Engine
