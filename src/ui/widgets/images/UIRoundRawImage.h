#pragma once

#include "engine/ui/Graphic.h"
#include "framework/Prelude.h"

namespace Palwick {

/// A texture whose corners are cut to arcs of a few straight pieces.
class UIRoundRawImage : public Graphic {
public:
    /// The corners' radius is the width divided by `radius`, and at most half of it; 0 gives that half.
    explicit UIRoundRawImage(float radius = 10, int triangleNum = 6)
        : m_radius(std::max(radius, 0.0f)), m_triangleNum(std::max(triangleNum, 1))
    {}

    float Radius() const { return m_radius; }
    int TriangleNum() const { return m_triangleNum; }

private:
    void BuildMesh(Mesh& mesh) override;
    void AddCorner(Mesh& mesh, Vec2 center, float radius, float startAngle) const;

    float m_radius;
    int m_triangleNum;
};

} // namespace Palwick
