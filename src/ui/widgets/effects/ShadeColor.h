#pragma once

#include "engine/ui/Graphic.h"
#include "framework/Prelude.h"

namespace Palwick {

/// A vertical gradient that takes the place of the colour of its node's graphic. The graphic's alpha still counts, so
/// that it can be faded.
class ShadeColor : public MeshEffect {
public:
    /// `colorScale` shifts the blend towards the top colour or, when negative, the bottom one.
    explicit ShadeColor(Color top = kWhite, Color bottom = kWhite, float colorScale = 0)
        : m_topColor(top), m_buttomColor(bottom), m_colorScale(colorScale)
    {}

    Color TopColor() const { return m_topColor; }
    Color BottomColor() const { return m_buttomColor; }
    /// Also enables it.
    void SetColor(Color top, Color bottom);

    void Modify(Mesh& mesh) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color m_topColor;
    Color m_buttomColor;
    float m_colorScale;
    Color m_replacedColor;
};

} // namespace Palwick
