#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// Each particle draws its own value from between the two.
struct Spread {
    float min = 0;
    float max = 0;
};

/// Lengths are in the node's units, angles in degrees anticlockwise from the right, times in seconds.
struct ParticleStyle {
    /// Emitted at once by `Play`.
    int burst = 0;
    /// Emitted each second, for `duration` or, when that is 0, until `Stop`.
    float rate = 0;
    float duration = 0;
    bool playsOnEnable = false;

    Spread life{1, 1};
    Spread direction{0, 360};
    Spread speed{100, 200};
    Spread size{12, 12};
    /// Height over width.
    float aspect = 1;
    Spread spin;
    /// Turns over like a falling piece of paper.
    bool flutters = false;
    Vec2 gravity;
    /// The rate at which it loses speed.
    float drag = 0;
    /// Its size at the end of its life, as a share of the first.
    float endScale = 1;
    /// The last share of its life, over which it fades away.
    float fade = 0.3f;
    std::vector<Color> colors{kWhite};
};

/// Confetti, sparks and stars: copies of its texture, or plain rectangles, born anywhere in its node's rectangle. Its
/// randomness is its own, so it does not disturb the game's.
class Particles : public Graphic {
public:
    explicit Particles(ParticleStyle style, Ref<Texture> texture = {});

    void SetColors(std::vector<Color> colors);

    void Play();
    /// Those in the air live on.
    void Stop();
    /// Deactivating the node does this too.
    void Clear();
    /// Emitting, or some are still in the air.
    bool IsAlive() const;

protected:
    void BuildMesh(Mesh& mesh) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float flutterPhase = 0;
        float age = 0;
        float life = 0;
        Color color;
    };

    void OnUpdate() override;
    void Emit(int count);
    void EmitOver(float seconds);

    ParticleStyle m_style;
    std::vector<Particle> m_particles;
    bool m_isEmitting = false;
    float m_emittingTime = 0;
    /// The part of a particle that earlier frames left over.
    float m_owed = 0;
};

} // namespace Engine
