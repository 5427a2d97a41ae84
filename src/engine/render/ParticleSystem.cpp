/*
 * Emits particles and draws them as quads or meshes. A particle stores only its state at birth and
 * its age; Submit works out position, size and colour from these, so Step merely ages, removes and
 * emits. Play, Stop, Clear and IsAlive address the systems found from the owner downwards, whereas
 * StepAll and SubmitOverlays go through the roster, which systems join when enabled and leave when
 * disabled. Random values come from `dice`, seeded anew by each Begin.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Static.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

// The share of its life after which a particle without a gradient begins to fade.
constexpr float kFadeFrom = 0.6f;
constexpr float kFullTurn = 360;

// Counts the plays, so that no two look alike and every run of the game looks the same.
struct Plays {
    std::uint32_t count = 0;
};
Static<Plays> plays;

Vec3 Heading(float degrees) {
    return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

// The time that a particle would have needed without drag to get as far as it has.
float CoastTime(float age, float drag) {
    // The integral of exp(-drag * t), which levels off at 1 / drag: with a drag of 2, no particle
    // gets further than half a second of its launch speed would take it.
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

// The directions of a particle's picture: to its right, and to its top.
std::pair<Vec3, Vec3> AxesOf(ParticleFacing facing, const View& view, Vec3 velocity, float degrees) {
    if (facing == ParticleFacing::Velocity) {
        // Zero when the particle stands still or flies straight along the view. It has no
        // direction on screen then, and the camera's axes below take over.
        const Vec3 right = Normalized(glm::cross(velocity, view.forward));
        if (right != Vec3(0)) return {right, glm::cross(view.forward, right)};
    }
    const bool flat = facing == ParticleFacing::Ground;
    const Vec3 right = flat ? Vec3(1, 0, 0) : view.right;
    const Vec3 up = flat ? Vec3(0, 0, 1) : view.up;
    const Vec3 turn = Heading(degrees);
    // At 90 degrees the top points to where the right was, so positive angles turn the picture
    // clockwise.
    return {right * turn.z - up * turn.x, up * turn.z + right * turn.x};
}

template <class Visit>
void ForSystemsBelow(const Object& object, const Visit& visit) {
    for (const auto& system : object.GetAllInChildren<ParticleSystem>()) visit(*system);
}

Static<Roster<ParticleSystem>> roster;

}  // namespace

// An estimate for reserving room, while Emit enforces `maxParticles` itself. A loop of 1 second
// with a burst of 10, a rate of 4 and lives up to 2.5 seconds counts 4 rounds: 40 from bursts and
// 11 from the rate, 51 in all.
int ParticleSettings::MostAlive() const {
    // A loop's bursts overlap when its particles outlive a round, and a step may round the rate's share up by one.
    const int rounds = loop && duration > 0 ? static_cast<int>(std::ceil(lifetime.max / duration)) + 1 : 1;
    const int fromRate = static_cast<int>(std::ceil(rate * lifetime.max)) + 1;
    return std::min(maxParticles, (burst * rounds + fromRate) * std::max(overlappingPlays, 1));
}

// The room is made with the system, which for a pooled effect is while the pool fills: each copy would otherwise take
// it at its first play, in the middle of a fight, and keep it.
ParticleSystem& ParticleSystem::AddTo(Object& object, ParticleSettings settings) {
    return object.Add<ParticleSystem>([&](ParticleSystem& system) {
        system.settings = std::move(settings);
        // Has to follow the move, since MostAlive reads the system's own settings.
        system.particles.reserve(system.settings.MostAlive());
    });
}

ParticleSystem::ParticleSystem() {
    roster->Made();
}

ParticleSystem::~ParticleSystem() {
    if (roster.Exists()) roster->Unmade();
}

void ParticleSystem::Play() {
    ForSystemsBelow(Owner(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop(ParticleStop mode) {
    // Living particles play out their time. A burst still waiting is not emitted, because Step
    // returns before it.
    ForSystemsBelow(Owner(), [](ParticleSystem& system) { system.emitting = false; });
    if (mode == ParticleStop::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
    ForSystemsBelow(Owner(), [](ParticleSystem& system) { system.particles.clear(); });
}

bool ParticleSystem::IsAlive() const {
    bool alive = false;
    ForSystemsBelow(Owner(),
                    [&](const ParticleSystem& system) { alive |= system.emitting || !system.particles.empty(); });
    // An emitting system counts even without particles, as its burst may still be due.
    return alive;
}

void ParticleSystem::StepAll(float seconds) {
    roster->ForEach([&](ParticleSystem& system) { system.Step(seconds); });
}

void ParticleSystem::SubmitOverlays(DrawList& list) {
    // Visits every system on the roster; Submit itself turns away those that don't belong to the
    // list's stage.
    roster->ForEach([&](const ParticleSystem& system) { system.Submit(list); });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    roster->Add(*this);
    if (settings.playOnWake) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    roster->Remove(*this);
    emitting = false;
    // Without this, old particles would reappear in mid-flight when the system is enabled again.
    particles.clear();
}

void ParticleSystem::Begin() {
    // A running loop is left alone, while a single effect played again restarts its clock and adds
    // to the particles still in flight.
    if (!IsActiveAndEnabled() || (emitting && settings.loop)) return;
    emitting = true;
    // Left to the next step, because whoever plays an effect usually places it afterwards.
    burstDue = true;
    elapsed = 0;
    owed = 0;
    // The multiplier is odd, so different counts always give different seeds, and it sets
    // neighbouring counts far apart.
    dice = ++plays->count * 0x9E3779B9u;
}

void ParticleSystem::Step(float seconds) {
    // Ageing comes before emitting, so that new particles are first drawn at age 0, where they
    // were launched.
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting) return;

    if (std::exchange(burstDue, false)) Emit(settings.burst);
    // Carries fractions from step to step: a rate of 6 with steps of 0.25 seconds owes 1.5, emits
    // 1, keeps 0.5 and emits 2 the next time. A single effect counts only the time left of its
    // duration.
    owed += settings.rate * (settings.loop ? seconds : std::min(seconds, settings.duration - elapsed));
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Emit(due);

    elapsed += seconds;
    if (elapsed < settings.duration) return;
    elapsed = 0;
    // A loop arms its next burst and goes on, anything else stops. Since this comes after
    // emitting, an effect with a duration of 0 still gives its burst.
    emitting = burstDue = settings.loop;
}

void ParticleSystem::Emit(int count) {
    count = std::min(count, settings.maxParticles - ParticleCount());
    if (count <= 0) return;
    // In world space the owner's matrix is applied once, at birth, so particles stay behind when
    // the owner moves. Otherwise Submit applies it each time. Doing both would place and scale
    // them twice.
    const Mat4 space = settings.worldSpace ? Owner().WorldMatrix() : Mat4(1);
    const float scale = LargestScale(space);
    for (int i = 0; i < count; ++i) {
        const Ray launch = Launch();
        Particle& particle = particles.emplace_back();
        particle.origin = space * Vec4(launch.origin * settings.emitterScale, 1);
        // The 0 keeps the owner's position out of the velocity.
        particle.velocity = space * Vec4(launch.direction * Roll(settings.speed), 0);
        particle.color = settings.color * RollPalette();
        particle.size = Roll(settings.size) * scale;
        particle.spin = Roll(settings.spin);
        // Particles without spin stay upright and take no roll here.
        particle.angle = particle.spin != 0 ? Roll({0, kFullTurn}) : 0;
        particle.lifetime = Roll(settings.lifetime);
    }
}

Ray ParticleSystem::Launch() {
    const float radius = settings.radius;
    const Vec3 outwards = Heading(Roll({0, kFullTurn}));
    const Vec3 up{0, 1, 0};
    switch (settings.emitter) {
        case Emitter::Sphere: {
            // An even height gives directions spread evenly over the sphere; an even latitude
            // would crowd the poles.
            const float height = Roll({-1, 1});
            const Vec3 direction = outwards * std::sqrt(1 - height * height) + up * height;
            return {direction * Roll({0, radius}), direction};
        }
        case Emitter::Cone: {
            // The root spreads launches evenly over the disc. A roll of 0.25 gives a reach of 0.5:
            // halfway out, tilted by half the cone angle, so that the rim leans furthest.
            const float reach = std::sqrt(Roll({0, 1}));
            const float tilt = glm::radians(settings.coneAngle) * reach;
            return {outwards * (radius * reach), outwards * std::sin(tilt) + up * std::cos(tilt)};
        }
        case Emitter::Circle:
            return {outwards * radius, outwards};
        case Emitter::Edge:
            return {{Roll({-radius, radius}), 0, 0}, {0, 0, 1}};
        case Emitter::Box:
            break;
    }
    // Braces fix the order of the three rolls, which parentheses would not, and equal seeds must
    // give equal points.
    return {Vec3{Roll({-1, 1}), Roll({-1, 1}), Roll({-1, 1})} * radius, up};
}

float ParticleSystem::Roll(Spread spread) {
    // A linear congruential step, of which only the upper bits are worth using.
    dice = dice * 1664525u + 1013904223u;
    // The shift leaves 24 bits, which a float holds exactly, so the fraction runs from 0 to just
    // below 1.
    return spread.min + (spread.max - spread.min) * (static_cast<float>(dice >> 8) / (1 << 24));
}

Color ParticleSystem::RollPalette() {
    const std::size_t count = settings.palette.size();
    if (count == 0) return {1, 1, 1, 1};
    // The remainder keeps the index in range should rounding ever reach `count`.
    return settings.palette[static_cast<std::size_t>(Roll({0, static_cast<float>(count)})) % count];
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    // A gradient replaces the built-in fade altogether. Without one, a quad is at half its alpha
    // after 0.8 of its life.
    if (settings.colorOverLifetime) return particle.color * settings.colorOverLifetime->Evaluate(life);
    // Solid pieces stay solid, and are shrunk away with `endSize`.
    return particle.color * Color{1, 1, 1, settings.mesh ? 1 : 1 - InverseLerp(kFadeFrom, 1, life)};
}

void ParticleSystem::Submit(DrawList& list) const {
    if (particles.empty() || settings.overlay != (list.stage == DrawList::Stage::Overlay)) return;
    const Mat4 space = settings.worldSpace ? Mat4(1) : Owner().WorldMatrix();
    const float scale = LargestScale(space);
    // Added after `space`, so particles fall straight down in the world even if the owner is
    // tilted. Its strength follows the owner's scale in both modes.
    const Vec3 gravity{0, -settings.gravity * LargestScale(Owner().WorldMatrix()), 0};
    const Brush brush{EffectShapeTexture(), EffectShapeUvs(settings.shape), settings.additive, Material::kEffectOrder};

    for (const Particle& particle : particles) {
        // Step emits after it removes, so a particle with a lifetime of 0 can get this far.
        // Skipping it also avoids dividing by that lifetime.
        if (particle.age >= particle.lifetime) continue;
        const float age = particle.age;
        const Vec3 flown = particle.origin + particle.velocity * CoastTime(age, settings.drag);
        // Drag slows the launch velocity only, not the fall: a gravity of 10 gives a drop of 5
        // after one second and 20 after two.
        const Vec3 position = Vec3(space * Vec4(flown, 1)) + gravity * (age * age / 2);
        const float size = particle.size * scale * Lerp(1.0f, settings.endSize, age / particle.lifetime);
        const float angle = particle.angle + particle.spin * age;
        const Color color = ColorOf(particle);
        if (settings.mesh) {
            const Look look{.surface = {.blended = color.a < 1}, .paint = {.tint = color}};
            // One angle turns with the spin and the other stays as rolled at birth, so that pieces
            // tumble about different axes.
            list.AddMesh(settings.mesh, Compose(position, Euler(angle, particle.angle, 0), Vec3(size)), look);
        } else {
            // The rate of change of the position above. The two must be altered together, or
            // pictures that face their velocity point off their path.
            const Vec3 velocity =
                Vec3(space * Vec4(particle.velocity, 0)) * std::exp(-settings.drag * age) + gravity * age;
            const auto [right, up] = AxesOf(settings.facing, list.view, velocity, angle);
            list.AddQuad(brush, position, right * (size / 2), up * (size / 2), color);
        }
    }
}

}  // namespace engine
