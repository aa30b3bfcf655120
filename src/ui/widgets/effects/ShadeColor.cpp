/*
 * Recolours each vertex by its height within the mesh, and keeps the graphic itself white while
 * the effect is on. Enabling stores the graphic's own colour and disabling gives it back, so the
 * two must stay paired.
 */
#include "ui/widgets/effects/ShadeColor.h"

namespace Palwick {

void ShadeColor::SetColor(Color top, Color bottom)
{
    m_topColor = top;
    m_buttomColor = bottom;
    SetEnabled(true);
    InvalidateMeshes();
}

void ShadeColor::Modify(Mesh& mesh)
{
    if (mesh.vertices.empty()) return;
    const auto [lowest, highest] =
        std::ranges::minmax(mesh.vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const float height = highest.position.y - lowest.position.y;
    for (Vertex& vertex : mesh.vertices) {
        // With y from 10 to 30, a vertex at 20 has a share of 0.5, and a scale of 0.25 lifts it to
        // 0.75. A flat mesh gets 0, which avoids dividing by zero.
        const float share = height > 0 ? (vertex.position.y - lowest.position.y) / height : 0;
        vertex.color = Lerp(m_buttomColor, m_topColor, Clamp01(share + m_colorScale)).To32();
    }
}

void ShadeColor::OnEnable()
{
    MeshEffect::OnEnable();
    if (auto* graphic = GetNode().Find<Graphic>()) {
        m_replacedColor = graphic->GetColor();
        graphic->SetColor(kWhite.WithAlpha(graphic->Alpha()));
    }
}

void ShadeColor::OnDisable()
{
    MeshEffect::OnDisable();
    auto* graphic = GetNode().Find<Graphic>();
    // A colour other than white was set in the meantime and is left alone. The present alpha is
    // kept, so a fade is not undone.
    if (graphic && graphic->GetColor().WithAlpha(1) == kWhite)
        graphic->SetColor(m_replacedColor.WithAlpha(graphic->Alpha()));
}

} // namespace Palwick
