#include "engine/render/gl/Submit.h"

#include "engine/render/gl/MeshBuffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureStorage.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>
#include <optional>

namespace Engine {

namespace {

void Scissor(const Rect& rect, Vec2 origin)
{
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    const Vec2 min = origin + rect.Min();
    const Vec2 max = origin + rect.Max();
    glScissor(whole(min.x), whole(min.y), whole(max.x) - whole(min.x), whole(max.y) - whole(min.y));
}

void Clear(Color color, bool withDepth = false)
{
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

/// Each call needs a depth of its own, which the depth buffer's 16 bits can tell apart.
constexpr size_t kMostDepthSortedCalls = 30'000;

/// A large opaque mesh, such as a picture's regions, lies in front of another opaque call. Hiding that one pays for
/// testing the depth of every pixel; on a list of small cards and labels the test costs more than it saves.
bool PaysToDrawOpaqueFirst(const DrawList& list)
{
    if (list.calls.size() > kMostDepthSortedCalls) return false;
    const auto isOpaque = [](const DrawCall& call) { return !call.state.blends; };
    const auto behind = std::ranges::find_if(list.calls, isOpaque);
    return behind != list.calls.end() &&
        std::any_of(behind + 1, list.calls.end(), [&](const DrawCall& call) { return isOpaque(call) && call.buffer; });
}

/// The programs, samplers and stream buffers. Like the context that holds them, they last as long as the process.
class Pipeline {
public:
    static Pipeline& Get()
    {
        static Pipeline pipeline;
        return pipeline;
    }

    /// Into the bound framebuffer, whose depth, if `hasDepth`, has just been cleared.
    void Draw(const DrawList& list, Vec2 origin, bool hasDepth)
    {
        glViewport(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y), list.size.width, list.size.height);
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        Stream(GL_ARRAY_BUFFER, list.vertices);
        Stream(GL_ELEMENT_ARRAY_BUFFER, list.indices);

        glEnable(GL_SCISSOR_TEST);
        if (hasDepth)
            DrawOpaqueFirst(list, origin);
        else
            for (const DrawCall& call : list.calls)
                Submit(call, list.size, origin);
        glDisable(GL_SCISSOR_TEST);
    }

    /// Gives the bound framebuffer a depth buffer of at least the size, or none. Without one a target that the list
    /// fills with one opaque call keeps the rasteriser's quicker ways.
    void AttachDepth(std::optional<PixelSize> size)
    {
        if (!size) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
            return;
        }
        if (m_depth == 0) glGenRenderbuffers(1, &m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        if (size->width > m_depthSize.width || size->height > m_depthSize.height) {
            m_depthSize = {std::max(size->width, m_depthSize.width), std::max(size->height, m_depthSize.height)};
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, m_depthSize.width, m_depthSize.height);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    }

private:
    Pipeline()
    {
        glDisable(GL_DITHER);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glGenVertexArrays(1, &m_vertexArray);
        glGenBuffers(1, &m_vertices);
        glGenBuffers(1, &m_indices);
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
        constexpr size_t kStride = sizeof(BatchVertex);
        constexpr size_t kShape = offsetof(BatchVertex, shape);
        Attribute::Describe(Attribute::Position, 2, kStride, offsetof(BatchVertex, position));
        Attribute::Describe(Attribute::Uv, 2, kStride, offsetof(BatchVertex, uv));
        Attribute::Describe(Attribute::Color, 4, kStride, offsetof(BatchVertex, color));
        Attribute::Describe(Attribute::InShape, 2, kStride, offsetof(BatchVertex, inShape));
        Attribute::Describe(Attribute::Core, 2, kStride, kShape + offsetof(EdgeShape, core));
        Attribute::Describe(Attribute::Edge, 3, kStride, kShape + offsetof(EdgeShape, radius));
    }

    /// The opaque calls from the front, so that the rasteriser does not shade what a later one covers, then the others
    /// in their order. Each call lies at a depth of its own, nearer than those before it, and the depth test keeps
    /// every pixel as the calls in their order would have left it.
    void DrawOpaqueFirst(const DrawList& list, Vec2 origin)
    {
        const auto count = static_cast<float>(list.calls.size());
        const auto submitAtItsDepth = [&](size_t index) {
            const float depth = 1 - (static_cast<float>(index) + 1) / (count + 1);
            glDepthRangef(depth, depth);
            Submit(list.calls[index], list.size, origin);
        };
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        for (size_t index = list.calls.size(); index-- > 0;)
            if (!list.calls[index].state.blends) submitAtItsDepth(index);
        glDepthMask(GL_FALSE);
        for (size_t index = 0; index < list.calls.size(); ++index)
            if (list.calls[index].state.blends) submitAtItsDepth(index);
        glDepthMask(GL_TRUE);
        glDepthRangef(0, 1);
        glDisable(GL_DEPTH_TEST);
    }

    void Submit(const DrawCall& call, PixelSize size, Vec2 origin)
    {
        Apply(call.state, origin);
        ProgramFor(call.state).Use(call, size);
        if (call.buffer) {
            call.buffer->Draw();
            glBindVertexArray(m_vertexArray);
        } else {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(call.firstIndex * sizeof(uint32_t)));
        }
    }

    template <class T>
    static void Stream(GLenum target, const std::vector<T>& items)
    {
        glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
    }

    void Apply(const DrawState& state, Vec2 origin)
    {
        Scissor(state.clip, origin);
        (state.blends ? glEnable : glDisable)(GL_BLEND);
        if (!state.texture) return;
        state.texture->BindAsSource(state.isMinified);
        glBindSampler(0, SamplerFor(state.isMinified, state.repeats));
        if (!state.regionMap) return;
        const RegionMapStyle& map = *state.regionMap;
        for (const auto& [layer, unit] : {std::pair{&map.regions, RegionMapUnit::Regions},
                 {&map.looks, RegionMapUnit::Looks}, {&map.lines, RegionMapUnit::Lines}}) {
            glActiveTexture(GL_TEXTURE0 + unit);
            layer->texture->BindAsSource(layer->isMinified);
            glBindSampler(unit, SamplerFor(layer->isMinified, layer->repeats));
        }
        glActiveTexture(GL_TEXTURE0);
    }

    const Program& ProgramFor(const DrawState& state)
    {
        return m_programs.try_emplace({state.shader, state.texture != nullptr, state.hasEdge}, state).first->second;
    }

    GLuint SamplerFor(bool isMinified, bool repeats)
    {
        GLuint& sampler = m_samplers[{isMinified, repeats}];
        if (sampler != 0) return sampler;
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, isMinified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(sampler, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        return sampler;
    }

    std::map<std::tuple<Shader, bool, bool>, Program> m_programs;
    std::map<std::pair<bool, bool>, GLuint> m_samplers;
    GLuint m_vertexArray = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
    GLuint m_depth = 0;
    PixelSize m_depthSize;
};

/// Whether the window's framebuffer came with a depth buffer.
bool WindowHasDepth()
{
    static const bool hasDepth = [] {
        GLint bits = 0;
        glGetIntegerv(GL_DEPTH_BITS, &bits);
        return bits > 0;
    }();
    return hasDepth;
}

} // namespace

void DrawIntoTexture(const DrawList& list, Texture& target)
{
    TextureStorage::Of(target).BindAsTarget(list.background.a >= 1);
    Pipeline& pipeline = Pipeline::Get();
    const bool sorts = PaysToDrawOpaqueFirst(list);
    pipeline.AttachDepth(sorts ? std::optional(list.size) : std::nullopt);
    Clear(list.background, sorts);
    pipeline.Draw(list, {}, sorts);
}

void DrawIntoWindow(const DrawList& list, Vec2 origin, Color surround)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (origin != Vec2()) {
        Clear(surround);
        glEnable(GL_SCISSOR_TEST);
        Scissor(Rect::Between({}, list.size.AsVec2()), origin);
    }
    const bool sorts = WindowHasDepth() && PaysToDrawOpaqueFirst(list);
    Clear(list.background, sorts);
    Pipeline::Get().Draw(list, origin, sorts);
}

void FinishDrawing()
{
    glFinish();
}

} // namespace Engine
