#include "engine/render/gl/Program.h"

#include "engine/core/Error.h"
#include "engine/render/PastStrokes.h"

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
// A region's id may need all 16 bits.
precision highp int;
uniform highp sampler2D image;
uniform vec4 stroke; // The texture's size, the strokes' width, their spread.
uniform vec4 rim;
#if REGION_MAP
uniform highp sampler2D regions;
uniform highp sampler2D looks;
uniform highp sampler2D lines;
uniform highp sampler2D pastStrokes;
uniform highp sampler2D numbers;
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
int RegionAt(vec2 uv, vec2 size)
{
    vec2 pair = floor(texelFetch(regions, ivec2(clamp(uv * size, vec2(0.0), size - 1.0)), 0).rg * 255.0 + 0.5);
    return int(pair.x) + 256 * int(pair.y);
}

// CIE L*a*b*, in which the baker measures how far apart two colours of a drawing are.
vec3 Lab(vec3 rgb)
{
    vec3 linear = mix(rgb / 12.92, pow((rgb + 0.055) / 1.055, vec3(2.4)), step(0.04045, rgb));
    vec3 xyz = mat3(0.4124, 0.2126, 0.0193, 0.3576, 0.7152, 0.1192, 0.1805, 0.0722, 0.9505) * linear;
    xyz /= vec3(0.95047, 1.0, 1.08883);
    vec3 f = mix(7.787 * xyz + 16.0 / 116.0, pow(xyz, vec3(1.0 / 3.0)), step(0.008856, xyz));
    return vec3(116.0 * f.y - 16.0, 500.0 * (f.x - f.y), 200.0 * (f.y - f.z));
}

// A stroke of the drawing that a line lies along may be wider than the line, and would show past it as a band of the
// stroke's colour. So near its lines a filled region shows the art from a little further in, wherever the art just
// beside the line, or here, is unlike it. Shading, which is close to it, stays; so does a region too narrow to reach so
// far into, and the art here where what lies further in is a detail, such as a highlight: farther than the art here
// from the art at the region's number. It is found once for a picture, into a map that a frame reads once a pixel.
// PastStrokes.h gives the figures, in pixels of the map from a region's border, which the lines' field gives as
// 5.5 - 8 * alpha.

// How far a point is from the nearest border. The lines have no mipmaps, and are read here where some pixels of a block
// read and others do not, so at their one level.
float AwayFromBorder(vec2 uv)
{
    return 5.5 - 8.0 * textureLod(lines, uv, 0.0).a;
}

// The way away from the nearest border, or none on a ridge between two, and the distance to it.
vec3 FromBorder(vec2 uv, vec2 texel)
{
    vec2 slope = vec2(AwayFromBorder(uv + vec2(texel.x, 0.0)) - AwayFromBorder(uv - vec2(texel.x, 0.0)),
        AwayFromBorder(uv + vec2(0.0, texel.y)) - AwayFromBorder(uv - vec2(0.0, texel.y)));
    vec2 way = dot(slope, slope) < 6.4e-5 ? vec2(0.0) : normalize(slope);
    return vec3(way, AwayFromBorder(uv));
}

// The art where the region's number stands, as far from its lines as the region goes: what it shows but for details.
vec3 ArtAtNumber(int id, vec2 size)
{
    vec4 bytes = floor(texelFetch(numbers, ivec2(id & 255, id >> 8), 0) * 255.0 + 0.5);
    vec2 number = vec2(bytes.r + 256.0 * bytes.g, bytes.b + 256.0 * bytes.a) + 0.5;
    return Lab(textureLod(image, number / size, 0.0).rgb);
}

// Where a pixel of the map looks past a stroke: the way to the art that it shows instead, in pixels of the map, and
// how much of that art, from 0 to 1.
vec3 PastStroke(vec2 uv, int id, vec2 size)
{
    float away = AwayFromBorder(uv);
    // A frame looks past a stroke only where its own pixel lies beyond kUnderLine, which may be half a pixel of the map
    // nearer the line than that pixel's centre, or more at a corner.
    if (away < kUnderLine - 0.75 || away >= kFurtherIn) return vec3(0.0);
    vec2 texel = 1.0 / size;
    vec3 here = FromBorder(uv, texel);
    if (here.xy == vec2(0.0)) return vec3(0.0);
    // Up the field. Where lines meet, the way swings from one side of the ridge between them to the other, and the
    // heading, which keeps half of where it went, follows the ridge out of the corner.
    vec2 inner = uv;
    vec2 heading = here.xy;
    vec3 there = here;
    for (int i = 0; i < kMostSteps && there.z < kFurtherIn - 0.25; ++i) {
        inner += heading * min(kFurtherIn - there.z, kLongestStep) * texel;
        there = FromBorder(inner, texel);
        vec2 swung = heading + there.xy;
        if (dot(swung, swung) > 1e-6) heading = normalize(swung);
    }
    if (there.z < kFurtherIn - kShortOfIt || RegionAt(inner, size) != id) return vec3(0.0);
    vec3 within = Lab(textureLod(image, inner, 0.0).rgb);
    vec3 beside = Lab(textureLod(image, uv + here.xy * (kBesideLine - here.z) * texel, 0.0).rgb);
    vec3 drawn = Lab(textureLod(image, uv, 0.0).rgb);
    float unlike = max(length(beside - within), length(drawn - within));
    // Falling short of it, as in a long narrow corner, it fades out rather than leave specks.
    float reach = smoothstep(kFurtherIn - kShortOfIt, kFurtherIn - 0.5, there.z);
    // The map holds the way in whole pixels, and a pixel of the screen reads it from anywhere in its pixel of the map:
    // a pixel further in, where the region goes on, keeps what it reads clear of the stroke's edge.
    vec2 deeper = inner + heading * kDeeper * texel;
    if (RegionAt(deeper, size) == id && AwayFromBorder(deeper) >= there.z) inner = deeper;
    vec3 atNumber = ArtAtNumber(id, size);
    float detail = smoothstep(
        0.0, kDetailFrom, length(Lab(textureLod(image, inner, 0.0).rgb) - atNumber) - length(drawn - atNumber));
    return vec3((inner - uv) * size, reach * smoothstep(kLikeUpTo, kUnlikeFrom, unlike) * (1.0 - detail));
}

// The map of `PastStroke`, two bytes a pixel: how much in 15ths, then the way's x and y, each rounded to within
// kFarthestWay.

#if FINDS_PAST_STROKES
vec4 PastStrokesMap()
{
    vec2 size = vec2(textureSize(regions, 0));
    vec3 past = PastStroke(vUv, RegionAt(vUv, size), size);
    ivec2 way = ivec2(round(past.xy));
    int share = all(lessThanEqual(abs(way), ivec2(kFarthestWay))) ? int(round(past.z * 15.0)) : 0;
    int bits = share == 0 ? 0 : share | (way.x + kFarthestWay) << 4 | (way.y + kFarthestWay) << 10;
    return vec4(float(bits & 255), float(bits >> 8), 0.0, 255.0) / 255.0;
}
#endif

#if PAST_STROKES
vec4 PastStrokeOf(vec4 art, vec2 size, vec2 dx, vec2 dy)
{
    vec2 bytes = floor(texelFetch(pastStrokes, ivec2(clamp(vUv * size, vec2(0.0), size - 1.0)), 0).rg * 255.0 + 0.5);
    int bits = int(bytes.x) + 256 * int(bytes.y);
    vec2 way = vec2((bits >> 4) & 63, bits >> 10) - float(kFarthestWay);
    return mix(art, textureGrad(image, vUv + way / size, dx, dy), float(bits & 15) / 15.0);
}
#endif

// What the meshes of regions, their pattern and their lines would leave over the art, in one pass.
vec4 Picture()
{
    vec2 size = vec2(textureSize(regions, 0));
    int id = RegionAt(vUv, size);
    vec4 look = texelFetch(looks, ivec2(id & 255, id >> 8), 0);
    int code = int(look.a * 255.0 + 0.5);
    // The bias leans towards the sharper of two mipmaps: 2 to the power of -0.6 is about 0.66.
    vec2 dx = 0.66 * dFdx(vUv);
    vec2 dy = 0.66 * dFdy(vUv);
    vec4 art = textureGrad(image, vUv, dx, dy);
    vec4 field = texture(lines, vUv);
#if PAST_STROKES
    if ((code & 1) == 0 && 5.5 - 8.0 * field.a >= kUnderLine) art = PastStrokeOf(art, size, dx, dy);
#endif
    vec4 shown = art * vColor;
    if ((code & 1) == 1) shown = regionMap.y > 0.5 ? InGreys(art) : vec4(look.rgb, 1.0);
    // Each square is averaged over the pixel, so that small ones do not shimmer and large ones keep sharp edges.
    vec2 squares = vUv * size * 2.0 / regionMap.x;
    vec2 width = max(abs(dFdx(squares)) + abs(dFdy(squares)), vec2(1e-4));
    vec2 wave = 2.0 * (abs(fract((squares - 0.5 * width) / 2.0) - 0.5) - abs(fract((squares + 0.5 * width) / 2.0) - 0.5)) / width;
    vec4 chequers = mix(patternDark, patternLight, 0.5 + 0.5 * wave.x * wave.y);
    shown = mix(shown, chequers, float(code >> 1) / 127.0);
    if (linesTint.a <= 0.0) return shown;
    vec4 strokes = Strokes(field) * linesTint;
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
#if FINDS_PAST_STROKES
    result = PastStrokesMap();
#elif REGION_MAP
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

std::string PastStrokesFigures()
{
    using namespace PastStrokes;
    return fmt::format(
        "#define kUnderLine {:.3f}\n#define kBesideLine {:.3f}\n#define kFurtherIn {:.3f}\n"
        "#define kShortOfIt {:.3f}\n#define kLongestStep {:.3f}\n#define kMostSteps {}\n#define kDeeper {:.3f}\n"
        "#define kFarthestWay {}\n"
        "#define kLikeUpTo {:.3f}\n#define kUnlikeFrom {:.3f}\n#define kDetailFrom {:.3f}\n",
        kUnderLine, kBesideLine, kFurtherIn, kShortOfIt, kLongestStep, kMostSteps, kDeeper, kFarthestWay, kLikeUpTo,
        kUnlikeFrom, kDetailFrom);
}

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
    const std::string preamble = fmt::format("#version 300 es\n"
                                             "#define TEXTURED {:d}\n"
                                             "#define GRAY {:d}\n"
                                             "#define DISTANCE_FIELD {:d}\n"
                                             "#define REGION_MAP {:d}\n"
                                             "#define PAST_STROKES {:d}\n"
                                             "#define FINDS_PAST_STROKES {:d}\n"
                                             "#define EDGE {:d}\n",
        state.texture != nullptr, state.shader == Shader::Gray, state.shader == Shader::DistanceField,
        state.shader == Shader::RegionMap, LooksPastStrokes(state), FindsPastStrokes(state), state.hasEdge);
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, preamble + kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, preamble + PastStrokesFigures() + kFragmentShader);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw Error(
        "NoOpenGL", fmt::format("The graphics driver cannot draw Pellamor: it refuses a shader ({}).", log.data()));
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
      m_rim(glGetUniformLocation(m_program, "rim")), m_regionMap(glGetUniformLocation(m_program, "regionMap")),
      m_patternLight(glGetUniformLocation(m_program, "patternLight")),
      m_patternDark(glGetUniformLocation(m_program, "patternDark")),
      m_linesTint(glGetUniformLocation(m_program, "linesTint"))
{
    glUseProgram(m_program);
    for (const auto& [name, unit] :
        {std::pair{"regions", RegionMapUnit::Regions}, {"looks", RegionMapUnit::Looks}, {"lines", RegionMapUnit::Lines},
            {"pastStrokes", RegionMapUnit::PastStrokes}, {"numbers", RegionMapUnit::Numbers}})
        glUniform1i(glGetUniformLocation(m_program, name), unit);
}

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
    if (!call.state.regionMap) return;
    const RegionMapStyle& map = *call.state.regionMap;
    glUniform2f(m_regionMap, map.patternPeriod, map.showsGray ? 1 : 0);
    for (const auto& [uniform, color] :
        {std::pair{m_patternLight, map.patternLight}, {m_patternDark, map.patternDark}, {m_linesTint, map.linesTint}})
        glUniform4f(uniform, color.r * color.a, color.g * color.a, color.b * color.a, color.a);
}

} // namespace Engine
