/*
 * Plays a draw list into a texture or the window. Both ways bind and clear their target, then hand
 * the list to one shared `Pipeline`, which uploads the vertices and indices once and goes through
 * the calls in order, as later ones may blend over earlier ones. Each call sets its clip, blending
 * and textures, picks a program, and draws from the shared buffers or from a `MeshBuffer`.
 */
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

// Rounds the two corners, not the size, so that rectangles sharing an edge meet without a gap or
// an overlap: 0.4 to 2.6 becomes 0 to 3, where the size of 2.2 would round to 2.
void Scissor(const Rect& rect, Vec2 origin)
{
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    const Vec2 min = origin + rect.Min();
    const Vec2 max = origin + rect.Max();
    glScissor(whole(min.x), whole(min.y), whole(max.x) - whole(min.x), whole(max.y) - whole(min.y));
}

void Clear(Color color)
{
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The programs, samplers and stream buffers. Like the context that holds them, they last as long as the process.
class Pipeline {
public:
    static Pipeline& Get()
    {
        static Pipeline pipeline;
        return pipeline;
    }

    /// Into the bound framebuffer.
    void Draw(const DrawList& list, Vec2 origin)
    {
        glViewport(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y), list.size.width, list.size.height);
        // A `MeshBuffer` leaves its own bindings behind. The index buffer's binding belongs to the
        // vertex array, so `Stream` reaches the right one only after this.
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        Stream(GL_ARRAY_BUFFER, list.vertices);
        Stream(GL_ELEMENT_ARRAY_BUFFER, list.indices);

        glEnable(GL_SCISSOR_TEST);
        for (const DrawCall& call : list.calls)
            Submit(call, list.size, origin);
        glDisable(GL_SCISSOR_TEST);
    }

private:
    Pipeline()
    {
        glDisable(GL_DITHER);
        // For colours already multiplied by their alpha. Set once, like the dithering, so other
        // code must leave both as they are.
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
        // Three floats from `radius` on, so this relies on two more following it directly in
        // `EdgeShape`.
        Attribute::Describe(Attribute::Edge, 3, kStride, kShape + offsetof(EdgeShape, radius));
    }

    void Submit(const DrawCall& call, PixelSize size, Vec2 origin)
    {
        Apply(call.state, origin);
        ProgramFor(call.state).Use(call, size);
        if (call.buffer) {
            call.buffer->Draw();
            // The mesh has bound its own vertex array; the indices of the list's other calls
            // belong to this one.
            glBindVertexArray(m_vertexArray);
        } else {
            // An offset in bytes: index 6 starts at 24.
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
        // Without a texture the program reads none, so what an earlier call bound may stay.
        if (!state.texture) return;
        state.texture->BindAsSource(state.isMinified);
        glBindSampler(0, SamplerFor(state.isMinified, state.repeats));
        if (!state.regionMap) return;
        const RegionMapStyle& map = *state.regionMap;
        for (const auto& [layer, unit] : {std::pair{&map.regions, RegionMapUnit::Regions},
                 {&map.looks, RegionMapUnit::Looks}, {&map.lines, RegionMapUnit::Lines}}) {
            glActiveTexture(GL_TEXTURE0 + unit);
            layer->texture->BindAsSource(false);
            glBindSampler(unit, SamplerFor(false, layer->repeats));
        }
        // The next call's art must go to the first unit again.
        glActiveTexture(GL_TEXTURE0);
    }

    const Program& ProgramFor(const DrawState& state)
    {
        // `try_emplace` links a program only for a new key, and a map's elements do not move, so
        // the reference stays valid. The key covers the fields from which `Link` makes its
        // defines.
        return m_programs.try_emplace({state.shader, state.texture != nullptr, state.hasEdge}, state).first->second;
    }

    GLuint SamplerFor(bool isMinified, bool repeats)
    {
        GLuint& sampler = m_samplers[{isMinified, repeats}];
        // OpenGL gives no sampler the name 0, so a 0 is an entry that the map has just made.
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
};

} // namespace

void DrawIntoTexture(const DrawList& list, Texture& target)
{
    TextureStorage::Of(target).BindAsTarget(list.background.a >= 1);
    Clear(list.background);
    Pipeline::Get().Draw(list, {});
}

void DrawIntoWindow(const DrawList& list, Vec2 origin, Color surround)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (origin != Vec2()) {
        Clear(surround);
        // `glClear` obeys the scissor, so the background covers just the list's area and the
        // surround stays. `Draw` switches the test off at its end.
        glEnable(GL_SCISSOR_TEST);
        Scissor(Rect::Between({}, list.size.AsVec2()), origin);
    }
    Clear(list.background);
    Pipeline::Get().Draw(list, origin);
}

void FinishDrawing()
{
    // Returns only when all the commands given so far are carried out.
    glFinish();
}

void StartDrawing()
{
    // Hands the commands over without waiting for them to be carried out.
    glFlush();
}

} // namespace Engine
