#include "engine/render/gl/Program.h"

#include "engine/core/Error.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>

namespace Engine {

namespace {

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

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D image;
uniform vec4 stroke; // The texture's size, the strokes' width, their spread.
uniform vec4 rim;
in vec4 vColor;
in vec2 vUv;
in vec2 vInShape;
flat in vec2 vCore;
flat in vec3 vEdge; // Radius, band, sharpness.
out vec4 result;

vec4 Paint()
{
#if !TEXTURED
    return vec4(1.0);
#elif DISTANCE_FIELD
    vec4 field = texture(image, vUv);
    float depth = (field.a - 0.5) * 8.0 + stroke.w;
    // The field reaches four texels beyond a stroke, and so may half a pixel of the screen.
    float footprint = clamp(1.15 * length(dFdx(vUv) * stroke.xy), 1e-3, 7.0);
    // A stroke thinner than a pixel covers the same share of it wherever it falls.
    float coverage = clamp(min(depth + 0.5 * footprint, stroke.z + 2.0 * stroke.w) / footprint, 0.0, 1.0);
    vec3 ink = field.rgb / max(field.a, 1e-3);
    return vec4(mix(ink, rim.rgb, rim.a * (1.0 - coverage)), 1.0) * coverage;
#else
    // The bias leans towards the sharper of two mipmaps.
    vec4 texel = texture(image, vUv, -0.6);
#if GRAY
    texel.rgb = vec3(mix(dot(texel.rgb, vec3(0.299, 0.587, 0.114)), texel.a, 0.6));
#endif
    return texel;
#endif
}

void main()
{
    result = Paint() * vColor;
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
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(const DrawState& state)
{
    const std::string preamble = fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define GRAY {:d}\n#define DISTANCE_FIELD {:d}\n#define EDGE {:d}\n",
        state.texture != nullptr, state.shader == Shader::Gray, state.shader == Shader::DistanceField, state.hasEdge);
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
    const bool isColor = attribute == Color;
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, isColor ? GL_UNSIGNED_BYTE : GL_FLOAT, isColor,
        static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

Program::Program(const DrawState& state)
    : m_program(Link(state)), m_toClip(glGetUniformLocation(m_program, "toClip")),
      m_tint(glGetUniformLocation(m_program, "tint")), m_stroke(glGetUniformLocation(m_program, "stroke")),
      m_rim(glGetUniformLocation(m_program, "rim"))
{}

void Program::Use(const DrawCall& call, PixelSize target) const
{
    const Vec2 size = target.AsVec2();
    const Affine toClip = Affine{{2 / size.x, 0}, {0, 2 / size.y}, {-1, -1}} * call.toPixels;
    const std::array matrix{
        toClip.xAxis.x, toClip.xAxis.y, toClip.yAxis.x, toClip.yAxis.y, toClip.origin.x, toClip.origin.y};
    const StrokeStyle& stroke = call.state.stroke;
    glUseProgram(m_program);
    glUniformMatrix3x2fv(m_toClip, 1, GL_FALSE, matrix.data());
    glUniform4f(m_tint, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
    glUniform4f(m_stroke, stroke.textureSize.x, stroke.textureSize.y, stroke.width, stroke.spread);
    glUniform4f(m_rim, stroke.rim.r, stroke.rim.g, stroke.rim.b, stroke.rim.a);
}

} // namespace Engine
