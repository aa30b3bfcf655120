/*
 * Spawns, moves and draws short-lived quads. Play and EmitOver both go through Emit, which appends
 * particles with freshly drawn values; OnUpdate moves them and drops the spent ones, and BuildMesh
 * turns those left into geometry. Particles live in the node's own space, and the mesh is rebuilt
 * on request, so code that moves, adds or removes them has to be followed by InvalidateMesh.
 */
#include "engine/anim/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"

namespace Engine {

namespace {

/// Radians a second.
constexpr float kFlutterRate = 9;

// One generator for all the particle systems, so the draws of one shift those of the next.
struct ParticleDice : Service<ParticleDice> {
    Random random{1};
};

float Draw(Spread spread)
{
    return ParticleDice::S().random.Range(spread.min, spread.max);
}

Color Draw(const std::vector<Color>& colors)
{
    // An empty list gives white. The index relies on Range leaving out its upper end for whole
    // numbers.
    return colors.empty() ? kWhite : colors[ParticleDice::S().random.Range(0, static_cast<int>(colors.size()))];
}

Vec2 Heading(float degrees)
{
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

} // namespace

Particles::Particles(ParticleStyle style, Ref<Texture> texture) : m_style(std::move(style))
{
    SetTexture(std::move(texture));
}

void Particles::SetColors(std::vector<Color> colors)
{
    m_style.colors = std::move(colors);
}

void Particles::Play()
{
    // With a rate of 0 there is just the burst, and IsAlive turns false once that has died out.
    m_isEmitting = m_style.rate > 0;
    m_emittingTime = 0;
    m_owed = 0;
    Emit(m_style.burst);
    InvalidateMesh();
}

void Particles::Stop()
{
    m_isEmitting = false;
}

void Particles::Clear()
{
    Stop();
    m_particles.clear();
    InvalidateMesh();
}

bool Particles::IsAlive() const
{
    return m_isEmitting || !m_particles.empty();
}

void Particles::OnEnable()
{
    if (m_style.playsOnEnable) Play();
}

void Particles::OnDisable()
{
    Clear();
}

void Particles::OnUpdate()
{
    const float seconds = Time::Delta();
    // A hidden screen stays active, and must not go on asking for frames.
    if (m_isEmitting && AlphaInTree(GetNode()) > 0) EmitOver(seconds);
    if (m_particles.empty()) return;

    // Exponential, so that drag does not depend on the frame rate: two frames of 0.01 seconds
    // multiply to the same factor as one of 0.02.
    const float slowing = std::exp(-m_style.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.velocity = (particle.velocity + m_style.gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Dropped before the mesh is built, which keeps age / life below 1 there.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Needed even when the last particle has just gone, or it would stay on the screen: later
    // updates return early.
    InvalidateMesh();
}

void Particles::EmitOver(float seconds)
{
    // At 50 a second and frames of 0.03 seconds, the first frame owes 1.5, emits 1 and carries
    // 0.5; the next owes 2 and emits both.
    m_owed += m_style.rate * seconds;
    const float whole = std::floor(m_owed);
    m_owed -= whole;
    Emit(static_cast<int>(whole));
    m_emittingTime += seconds;
    if (m_style.duration > 0 && m_emittingTime >= m_style.duration) Stop();
}

void Particles::Emit(int count)
{
    const Rect area = GetNode().LocalRect();
    const bool spins = m_style.spin.min != 0 || m_style.spin.max != 0;
    for (int i = 0; i < count; ++i) {
        Particle& particle = m_particles.emplace_back();
        particle.position.x = Draw(Spread{area.x, area.Max().x});
        particle.position.y = Draw(Spread{area.y, area.Max().y});
        particle.velocity = Heading(Draw(m_style.direction));
        particle.velocity = particle.velocity * Draw(m_style.speed);
        particle.size = Draw(m_style.size);
        // Particles that do not spin stay upright; the others start at an angle of their own.
        particle.angle = spins ? Draw(Spread{0, 360}) : 0;
        particle.spin = Draw(m_style.spin);
        particle.flutterPhase = Draw(Spread{0, 2 * kPi});
        // BuildMesh divides by the life, so it must not be 0.
        particle.life = std::max(Draw(m_style.life), Time::kFrame);
        particle.color = Draw(m_style.colors);
    }
}

void Particles::BuildMesh(Mesh& mesh)
{
    for (const Particle& particle : m_particles) {
        const float spent = particle.age / particle.life;
        // Full until the last share of the life: with a fade of 0.3, a particle that has spent
        // 0.85 of its life is at 0.15 / 0.3, or half.
        const float alpha = m_style.fade > 0 ? Clamp01((1 - spent) / m_style.fade) : 1;
        Vec2 size = Vec2(1, m_style.aspect) * particle.size * Lerp(1.0f, m_style.endScale, spent);
        // Squeezing the height alone looks like turning over, and the random phase keeps the
        // particles out of step.
        if (m_style.flutters) size.y *= std::abs(std::cos(particle.flutterPhase + particle.age * kFlutterRate));

        // The mesh already holds the earlier particles, so the loop below starts at this one's
        // first vertex. The quad is laid around the origin and then turned and moved as a whole.
        const size_t first = mesh.vertices.size();
        mesh.AddQuad(Rect::Between(-size / 2, size / 2), particle.color.WithAlpha(particle.color.a * alpha).To32());
        const Vec2 right = Heading(particle.angle);
        const Affine place{right, {-right.y, right.x}, particle.position};
        for (size_t i = first; i < mesh.vertices.size(); ++i)
            mesh.vertices[i].position = place * mesh.vertices[i].position;
    }
}

} // namespace Engine
