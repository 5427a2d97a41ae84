#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/render/Drawable.h"
#include "engine/render/EffectShape.h"

namespace engine {

class Mesh;
struct Material;

// One number, or two between which each particle draws its own.
struct Spread {
    Spread(float value) : min(value), max(value) {}  // Implicit, so that settings read `.size = 0.3f`.
    Spread(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

// Where particles appear and which way they fly, in the object's space.
enum class Emitter {
    // Within `radius`, outwards.
    Sphere,
    // On a flat disc of `radius`, upwards within `coneAngle` of +y.
    Cone,
    // On a flat circle of `radius`, outwards.
    Circle,
    // Along x within `radius` of the centre, towards +z.
    Edge,
    // Within a cube that reaches `radius` each way, upwards.
    Box,
};

enum class ParticleFacing { Camera, Ground, Velocity };

//     {.burst = 12, .lifetime = {0.3f, 0.5f}, .speed = {2, 4}, .size = 0.2f, .color = kSpark, .additive = true}
struct ParticleSettings {
    // Seconds of emission, or of one round when looping. The burst comes at the start of each.
    float duration = 1;
    bool loop = false;
    // Plays whenever the component is enabled.
    bool playOnWake = true;
    int burst = 0;
    // Particles a second.
    float rate = 0;

    Emitter emitter = Emitter::Sphere;
    float radius = 0.1f;
    float coneAngle = 25;
    Vec3 emitterScale{1};

    Spread lifetime = 1.0f;
    Spread speed = 1.0f;
    Spread size = 0.3f;
    // The factor that the size has reached at the end of a particle's life.
    float endSize = 1;
    // Degrees a second. A spinning particle starts at a random angle.
    Spread spin = 0.0f;
    // Downward acceleration; negative for smoke.
    float gravity = 0;
    // The rate, per second, at which the starting speed dies away.
    float drag = 0;

    Color color{1, 1, 1, 1};
    // When not empty, each particle also multiplies by one of these.
    std::vector<Color> palette{};
    // Multiplies the colour. Without it a particle fades over the last part of its life.
    std::optional<Gradient> colorOverLifetime{};

    EffectShape shape = EffectShape::Soft;
    ParticleFacing facing = ParticleFacing::Camera;
    bool additive = false;
    // When set, particles are tumbling lit copies of this mesh: splinters, rubble.
    Shared<Mesh> mesh{};
    // When false, particles move with the object.
    bool worldSpace = true;
    // For an object of the interface: drawn over it, with sizes and speeds in reference pixels.
    bool overlay = false;
    int maxParticles = 256;
    // How many plays may be in the air at once, for a system that is played again before its last particles have gone.
    int overlappingPlays = 1;

    // The most particles that so many plays put in the air at once: what the burst and the rate can have there, within
    // `maxParticles`. A system played again more often may hold more, up to `maxParticles`.
    int MostAlive() const;
};

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

// Emits and shows short-lived particles, scaled with its object. Play, Stop, Clear and IsAlive include the systems on
// the objects below. It has dice of its own, and so never disturbs the game's.
class ParticleSystem : public Drawable {
public:
    ParticleSettings settings;

    static ParticleSystem& AddTo(Object& object, ParticleSettings settings);
    ParticleSystem();
    ~ParticleSystem() override;

    // Starts emitting from the beginning. A looping system that is emitting carries on.
    void Play();
    void Stop(ParticleStop mode = ParticleStop::StopEmitting);
    void Clear();
    // Emitting, or with particles still in the air.
    bool IsAlive() const;
    bool IsPlaying() const { return IsAlive(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // The frame loop's part.
    static void StepAll(float seconds);
    static void SubmitOverlays(DrawList& list);

    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list) const override;

private:
    // Only the start of the flight is kept. Where it has got to is worked out when it is drawn.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age;
    };

    void Begin();
    void Step(float seconds);
    void Emit(int count);
    Ray Launch();
    float Roll(Spread spread);
    Color RollPalette();
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float elapsed = 0;
    float owed = 0;
    std::uint32_t dice = 0;
};

}  // namespace engine
