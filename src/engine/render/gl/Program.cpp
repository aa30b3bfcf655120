/*
 * Builds the OpenGL ES shader programs and sets their inputs for each draw call. One pair of
 * sources serves every variant: `Link` puts `#define` lines before them, chosen from the draw
 * state, and the preprocessor drops the rest. A `Program` looks up its uniforms once; `Use` makes
 * it current and fills them, and has to come before the triangles are drawn. Colours leave the
 * shaders multiplied by their alpha, which the blending must match.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Error.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>

namespace Engine {

namespace {

// `toClip` holds two axes and an origin, and the 1 appended to the position adds the origin in.
// The colour is multiplied by its alpha after tinting: white at alpha 0.5 leaves as 0.5 in all
// four channels. `vCore` and `vEdge` are flat, taken from one vertex of a triangle, so a shape's
// vertices must agree on them. `edge.z` is the width over which an edge fades.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 inShape;
layout(location = 4) in vec2 core;
layout(location = 5) in vec3 edge;
uniform mat3x2 toClip;
uniform vec4 tint;
out vec4 vColor;
out vec2 vUv;
out vec2 vInShape;
flat out vec2 vCore;
flat out vec3 vEdge;

void main()
{
    gl_Position = vec4(toClip * vec3(position, 1.0), 0.0, 1.0);
    vColor = color * tint;
    vColor.rgb *= vColor.a;
    vUv = uv;
    vInShape = inShape;
    vCore = core;
    vEdge = vec3(edge.xy, 1.0 / edge.z);
}
)";

// `Strokes` takes alpha 0.5 as a stroke's border and each further 0.125 as one texel inwards: with
// a footprint of 1, no spread and a width of 2, alpha 0.5 gives half coverage and 0.5625 full.
// `Picture` joins two bytes into an id: 44 and 1 make 300, whose look is at (44, 1). Bit 0 of the
// look's alpha byte replaces the art; the other seven are the pattern's strength, 127 being full.
// `vColor` tints only the art there. With `EDGE`, `outside` is the distance from a rounded box,
// and cover is one half on its border.
constexpr const char* kFragmentShader = R"(
precision highp float;
// A region's id may need all 16 bits.
precision highp int;
uniform highp sampler2D image;
uniform vec4 stroke; // The texture's size, the strokes' width, their spread.
uniform vec4 rim;
#if REGION_MAP
uniform highp sampler2D regions;
uniform highp sampler2D looks;
uniform highp sampler2D lines;
uniform vec2 regionMap; // The pattern's period, whether a region's own look is the art in greys.
uniform vec4 patternLight;
uniform vec4 patternDark;
uniform vec4 linesTint;
#endif
in vec4 vColor;
in vec2 vUv;
in vec2 vInShape;
flat in vec2 vCore;
flat in vec3 vEdge; // Radius, band, sharpness.
out vec4 result;

vec4 Strokes(vec4 field)
{
    float depth = (field.a - 0.5) * 8.0 + stroke.w;
    // The field reaches four texels beyond a stroke, and so may half a pixel of the screen.
    float footprint = clamp(1.15 * length(dFdx(vUv) * stroke.xy), 1e-3, 7.0);
    // A stroke thinner than a pixel covers the same share of it wherever it falls.
    float coverage = clamp(min(depth + 0.5 * footprint, stroke.z + 2.0 * stroke.w) / footprint, 0.0, 1.0);
    vec3 ink = field.rgb / max(field.a, 1e-3);
    return vec4(mix(ink, rim.rgb, rim.a * (1.0 - coverage)), 1.0) * coverage;
}

vec4 InGreys(vec4 texel)
{
    return vec4(vec3(mix(dot(texel.rgb, vec3(0.299, 0.587, 0.114)), texel.a, 0.6)), texel.a);
}

#if REGION_MAP
// What the meshes of regions, their pattern and their lines would leave over the art, in one pass.
vec4 Picture()
{
    vec2 size = vec2(textureSize(regions, 0));
    vec2 pair = floor(texelFetch(regions, ivec2(clamp(vUv * size, vec2(0.0), size - 1.0)), 0).rg * 255.0 + 0.5);
    int id = int(pair.x) + 256 * int(pair.y);
    vec4 look = texelFetch(looks, ivec2(id & 255, id >> 8), 0);
    int code = int(look.a * 255.0 + 0.5);
    // The bias leans towards the sharper of two mipmaps.
    vec4 art = texture(image, vUv, -0.6);
    vec4 shown = art * vColor;
    if ((code & 1) == 1) shown = regionMap.y > 0.5 ? InGreys(art) : vec4(look.rgb, 1.0);
    // Each square is averaged over the pixel, so that small ones do not shimmer and large ones keep sharp edges.
    vec2 squares = vUv * size * 2.0 / regionMap.x;
    vec2 width = max(abs(dFdx(squares)) + abs(dFdy(squares)), vec2(1e-4));
    vec2 wave = 2.0 * (abs(fract((squares - 0.5 * width) / 2.0) - 0.5) - abs(fract((squares + 0.5 * width) / 2.0) - 0.5)) / width;
    vec4 chequers = mix(patternDark, patternLight, 0.5 + 0.5 * wave.x * wave.y);
    shown = mix(shown, chequers, float(code >> 1) / 127.0);
    if (linesTint.a <= 0.0) return shown;
    vec4 strokes = Strokes(texture(lines, vUv)) * linesTint;
    return strokes + shown * (1.0 - strokes.a);
}
#endif

vec4 Paint()
{
#if !TEXTURED
    return vec4(1.0);
#elif DISTANCE_FIELD
    return Strokes(texture(image, vUv));
#else
    // The bias leans towards the sharper of two mipmaps.
    vec4 texel = texture(image, vUv, -0.6);
#if GRAY
    texel = InGreys(texel);
#endif
    return texel;
#endif
}

void main()
{
#if REGION_MAP
    result = Picture();
#else
    result = Paint() * vColor;
#endif
#if EDGE
    vec2 beyond = abs(vInShape) - vCore;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vEdge.x;
    float cover = clamp(0.5 - max(outside, -outside - vEdge.y) * vEdge.z, 0.0, 1.0);
    result *= cover * cover * (3.0 - 2.0 * cover);
#endif
}
)";

void Attach(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // No status is read here: a shader that does not compile makes the program fail to link, which
    // `Link` checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(const DrawState& state)
{
    // `#version` has to come before everything else, so the preamble goes first. Each value is 0
    // or 1 for `#if`. A define taken from another field of the state must also enter the key in
    // `Pipeline::ProgramFor`, or calls would share a variant that does not fit.
    const std::string preamble = fmt::format("#version 300 es\n"
                                             "#define TEXTURED {:d}\n"
                                             "#define GRAY {:d}\n"
                                             "#define DISTANCE_FIELD {:d}\n"
                                             "#define REGION_MAP {:d}\n"
                                             "#define EDGE {:d}\n",
        state.texture != nullptr, state.shader == Shader::Gray, state.shader == Shader::DistanceField,
        state.shader == Shader::RegionMap, state.hasEdge);
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, preamble + kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, preamble + kFragmentShader);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw Error("NoOpenGL", fmt::format("the graphics driver refuses a shader: {}", log.data()));
}

} // namespace

void Attribute::Describe(unsigned attribute, int components, size_t stride, size_t offset)
{
    // Colour bytes are normalised, so 255 arrives as 1.0.
    const bool isColor = attribute == Color;
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, isColor ? GL_UNSIGNED_BYTE : GL_FLOAT, isColor,
        static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

// `m_program` is declared first, so it is linked before the look-ups use it. A uniform that a
// variant lacks gets location -1, which `glUniform` calls ignore, so `Use` can set the stroke and
// rim for every variant.
Program::Program(const DrawState& state)
    : m_program(Link(state)), m_toClip(glGetUniformLocation(m_program, "toClip")),
      m_tint(glGetUniformLocation(m_program, "tint")), m_stroke(glGetUniformLocation(m_program, "stroke")),
      m_rim(glGetUniformLocation(m_program, "rim")), m_regionMap(glGetUniformLocation(m_program, "regionMap")),
      m_patternLight(glGetUniformLocation(m_program, "patternLight")),
      m_patternDark(glGetUniformLocation(m_program, "patternDark")),
      m_linesTint(glGetUniformLocation(m_program, "linesTint"))
{
    // `glUniform1i` writes to the current program. The values stay with the program, so the units
    // are set once; `image` keeps the default, unit 0.
    glUseProgram(m_program);
    for (const auto& [name, unit] : {std::pair{"regions", RegionMapUnit::Regions}, {"looks", RegionMapUnit::Looks},
             {"lines", RegionMapUnit::Lines}})
        glUniform1i(glGetUniformLocation(m_program, name), unit);
}

void Program::Use(const DrawCall& call, PixelSize target) const
{
    const Vec2 size = target.AsVec2();
    // Maps pixels to the range from -1 to 1, after the call's own transform: in a target 200 wide,
    // 0 goes to -1, 100 to 0 and 200 to 1.
    const Affine toClip = Affine{{2 / size.x, 0}, {0, 2 / size.y}, {-1, -1}} * call.toPixels;
    const std::array matrix{
        toClip.xAxis.x, toClip.xAxis.y, toClip.yAxis.x, toClip.yAxis.y, toClip.origin.x, toClip.origin.y};
    const StrokeStyle& stroke = call.state.stroke;
    glUseProgram(m_program);
    glUniformMatrix3x2fv(m_toClip, 1, GL_FALSE, matrix.data());
    glUniform4f(m_tint, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
    glUniform4f(m_stroke, stroke.textureSize.x, stroke.textureSize.y, stroke.width, stroke.spread);
    glUniform4f(m_rim, stroke.rim.r, stroke.rim.g, stroke.rim.b, stroke.rim.a);
    if (!call.state.regionMap) return;
    const RegionMapStyle& map = *call.state.regionMap;
    glUniform2f(m_regionMap, map.patternPeriod, map.showsGray ? 1 : 0);
    // The shader mixes these as colours already multiplied by their alpha, and skips the lines
    // when theirs is 0.
    for (const auto& [uniform, color] :
        {std::pair{m_patternLight, map.patternLight}, {m_patternDark, map.patternDark}, {m_linesTint, map.linesTint}})
        glUniform4f(uniform, color.r * color.a, color.g * color.a, color.b * color.a, color.a);
}

} // namespace Engine
