#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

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
    /// A whole picture in one pass, from maps of its regions, without a triangle of theirs: the texture is the art, in
    /// the graphic's colour. "_Regions" (`Texels::DataBytes` or `DataPairs`) holds the id of the region under each of
    /// its pixels; "_Looks" (`Texels::Data`, 256 texels wide) what the region with an id of 256 y + x shows: the art
    /// when its alpha is even, else its own colour, or with "_ShowsGray" at 1 the art in greys; and in the alpha's
    /// upper seven bits, how much a chequered pattern of "_PatternLight" and "_PatternDark" covers it, with two squares
    /// on a side every "_PatternPeriod" pixels of the map. "_Lines", if set, is a distance field drawn over it all in
    /// "_LinesTint", as `DistanceField` would draw it.
    RegionMap,
};

class Texture;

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
    /// Null until it is set.
    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Texture> texture);

private:
    Shader m_shader;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
};

} // namespace Engine
