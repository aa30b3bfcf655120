#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

enum class Shader {
    /// The texture times the vertex colour.
    Plain,
    /// The same, with the texture turned to light greys.
    Gray,
    /// The texture's alpha is a distance field with its edge at a half, drawn in the vertex colour times the texture's,
    /// sharp at any scale. "_EdgeAlphaThreshold" is the weight of its strokes, 5 being as they were drawn; while
    /// "_ShowOutline" is 1 their outermost pixel leans towards "_EdgeColor".
    DistanceField,
};

/// A shader with values for its named parameters. Its maker owns it; graphics hold a `Ref`, and go back to the plain
/// shader once it is gone.
class Material : public Object {
public:
    explicit Material(Shader shader) : m_shader(shader) {}

    Shader GetShader() const { return m_shader; }

    /// 0, or white, until it is set.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);

private:
    Shader m_shader;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Color, std::less<>> m_colors;
};

} // namespace Engine
