/*
 * Builds the named particle effects as prefabs, and the controller of the ring effect. The small
 * functions at the top each return the settings of one layer, and a few of them combine such
 * layers into a list. `Effect` wraps a list into a prefab that, when built, makes one child
 * particle system for each layer under a silent root. Nothing is created until a prefab is built,
 * so the functions here only describe what will be played.
 */
#include "content/prefabs/ParticleEffects.h"

#include "content/models/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace content::palette;

// An effect is a stack of layers, each one short burst. Solid shapes carry it, since glows alone are lost on sunlit
// grass.
namespace content {
namespace {

using Layers = std::vector<ParticleSettings>;
using Colours = std::vector<Color>;

// Only the burst is wanted, so the emission ends at once and the effect goes back to its pool early.
constexpr float kInstant = 0.02f;

// A single still particle, as burst, radius and speed show. `endSize` is a factor on the starting
// size here and in the other layers, so a flash of 1.2 shrinks to 0.36.
ParticleSettings Flash(Color color, float size, EffectShape shape = EffectShape::Star) {
    return {.burst = 1,
            .radius = 0,
            .lifetime = 0.16f,
            .speed = 0,
            .size = size,
            .endSize = 0.3f,
            .spin = {-90, 90},
            .color = color,
            .shape = shape};
}

// Lies flat, since the ground would cut an upright one off.
ParticleSettings Glow(Color color, float size, float seconds) {
    // Swells a little while it lasts: a glow of 2 ends at 2.6. The colour's own alpha does not
    // count, since it is replaced by 0.6.
    return {.burst = 1,
            .radius = 0,
            .lifetime = seconds,
            .speed = 0,
            .size = size,
            .endSize = 1.3f,
            .color = color.WithAlpha(0.6f),
            .facing = ParticleFacing::Ground,
            .additive = true};
}

// Spreads over the ground to that diameter.
ParticleSettings Shockwave(Color color, float size, float seconds) {
    // Used in both `size` and `endSize`, so that it cancels out and the ring ends at the diameter
    // asked for. A size of 4 starts at 1 and grows to 4. Changing the growth alters where the ring
    // starts, not where it ends.
    constexpr float kGrowth = 4;
    return {.burst = 1,
            .radius = 0,
            .lifetime = seconds,
            .speed = 0,
            .size = size / kGrowth,
            .endSize = kGrowth,
            .color = color,
            .shape = EffectShape::Ring,
            .facing = ParticleFacing::Ground};
}

// Streaks that point along their flight. `speed` is the fastest, and the slowest goes at half of
// it, so a speed of 6 gives 3 to 6 before the drag slows them.
ParticleSettings Sparks(Colours colours, int count, float speed) {
    return {.burst = count,
            .lifetime = {0.16f, 0.3f},
            .speed = {speed / 2, speed},
            .size = {0.18f, 0.3f},
            .endSize = 0.3f,
            .drag = 4,
            .palette = std::move(colours),
            .shape = EffectShape::Streak,
            .facing = ParticleFacing::Velocity};
}

// Thrown up, to fall back.
ParticleSettings Chips(Colours colours, int count, float speed, EffectShape shape = EffectShape::Square) {
    // The speed range works as in `Sparks`, but gravity ends the flight instead of drag. A speed
    // of 8 throws the chips at 4 to 8 within a wide cone.
    return {.burst = count,
            .emitter = Emitter::Cone,
            .coneAngle = 55,
            .lifetime = {0.35f, 0.6f},
            .speed = {speed / 2, speed},
            .size = {0.1f, 0.2f},
            .endSize = 0.5f,
            .spin = {-400, 400},
            .gravity = 12,
            .palette = std::move(colours),
            .shape = shape};
}

// Round puffs that roll outwards over the ground.
ParticleSettings Dust(Colours colours, int count, float radius, float size) {
    // Speed follows the radius, so that a wider cloud also rolls further: a radius of 0.4 gives 1
    // to 1.6. The drag brakes the puffs soon after the burst, and the negative gravity lets them
    // drift up instead of falling.
    return {.burst = count,
            .emitter = Emitter::Circle,
            .radius = radius,
            .lifetime = {0.35f, 0.55f},
            .speed = {radius * 2.5f, radius * 4},
            .size = {size * 0.6f, size},
            .endSize = 0.25f,
            .gravity = -1.5f,
            .drag = 5,
            .palette = std::move(colours),
            .shape = EffectShape::Disc};
}

// A ball of flame that cools into rising smoke.
ParticleSettings Fireball(int count, float size) {
    // The keys are shares of a particle's lifetime: white at birth, flame colours up to 0.4, brick
    // at 0.65, then nearly clear iron as the smoke. Radius, speed and particle size all scale with
    // `size`, so a ball of 1 starts within 0.3 and flies at 1.5 to 4. The negative gravity carries
    // the smoke upwards.
    const Gradient cooling{{0, kWhite}, {0.12f, kFlame}, {0.4f, kFire}, {0.65f, kBrick}, {1, kIron.WithAlpha(0.2f)}};
    return {.burst = count,
            .radius = size * 0.3f,
            .lifetime = {0.35f, 0.65f},
            .speed = {size * 1.5f, size * 4},
            .size = {size * 0.6f, size},
            .endSize = 0.4f,
            .gravity = -4,
            .drag = 5,
            .colorOverLifetime = cooling,
            .shape = EffectShape::Disc};
}

// A narrow cone with no gravity set, so the particles go up and are slowed by drag alone. Just the
// area they start from follows `radius`; their size and speed are fixed.
ParticleSettings Rising(Colours colours, EffectShape shape, int count, float radius) {
    return {.burst = count,
            .emitter = Emitter::Cone,
            .radius = radius,
            .coneAngle = 18,
            .lifetime = {0.5f, 0.85f},
            .speed = {1.5f, 4},
            .size = {0.22f, 0.42f},
            .endSize = 0.3f,
            .spin = {-160, 160},
            .drag = 2,
            .palette = std::move(colours),
            .shape = shape};
}

// Glow, ring and flash scale with `radius`: 0.5 gives a glow of 2, a ring of 2.25 and a flash of
// 1.5. The number of stars, their size and the timings stay the same, so a small radius looks
// denser.
Layers Upgrade(Color color, float radius) {
    return {Glow(color, radius * 4, 0.35f), Shockwave(color, radius * 4.5f, 0.4f), Flash(kWhite, radius * 3),
            Rising({color, kWhite, kFlame}, EffectShape::Star, 14, radius)};
}

// Dust and most chip colours are the wall's and the same for each weapon. `color` tints the flash
// and joins the chips' palette, which is what tells the weapons apart.
Layers WallHit(Color color) {
    return {Dust({kStone, kCream}, 4, 0.15f, 0.32f), Flash(color, 0.45f), Chips({kStone, kSlate, color}, 4, 3.5f)};
}

// `lift` is for an effect that is played at somebody's feet, and would be half buried there.
Corvex::Particle Effect(const std::string& name, Layers layers, float lift = 0) {
    // Captures by value, because the prefab outlives this call and may run the function many
    // times.
    const auto build = [layers, lift](Object& root) {
        // The root's system emits nothing, and stands for those below it.
        ParticleSystem::AddTo(root, {.duration = kInstant});
        // `layer` is a copy on purpose. The captured list is const and has to serve later builds
        // unchanged, while the copy can be altered and moved from.
        for (ParticleSettings layer : layers) {
            layer.duration = kInstant;
            ParticleSystem::AddTo(root.AddChild("Layer", kUp * lift), std::move(layer));
        }
    };
    // The same name serves as the effect's key and as its prefab's name.
    return {.particleName = name, .particlePrefab = Prefab(name, build)};
}

}  // namespace

// The names are plain strings, so renaming one here means changing whatever asks for it too. The
// last argument of `Effect` is the lift, which stays 0 for the hits.
List<Corvex::Particle> ParticleEffects() {
    return {
        Effect("DropSmoke", {Dust({kWhite, kCream}, 12, 0.75f, 0.75f), Shockwave(kWhite.WithAlpha(0.6f), 2.8f, 0.3f)},
               0.35f),
        Effect("Upgrade", Upgrade(kGold, 0.45f)),
        Effect("Gun Upgrade", Upgrade(kSpark, 0.25f)),
        Effect("ExplosionFireball",
               {Shockwave(kFlame, 4, 0.35f), Dust({kSlate, kStone}, 10, 0.9f, 0.8f), Fireball(16, 1.1f),
                Glow(kFire, 3.5f, 0.25f), Chips({kBark, kWood, kFire}, 12, 8)},
               0.5f),

        Effect("Shotgun Hit", {Flash(kFlame, 0.7f), Sparks({kFlame, kFire}, 7, 6)}),
        Effect("Minigun Hit", {Flash(kWhite, 0.55f), Sparks({kWhite, kGold}, 5, 5)}),
        Effect("Lava Hit", {Shockwave(kFire, 2.4f, 0.3f), Fireball(9, 0.65f), Glow(kFire, 2, 0.2f),
                            Chips({kFlame, kFire}, 8, 5.5f, EffectShape::Disc)}),
        Effect("Ice Hit", {Shockwave(kIce, 2.4f, 0.3f), Dust({kSnow, kIce}, 8, 0.45f, 0.5f), Flash(kWhite, 1.2f),
                           Chips({kIce, kSky, kWhite}, 12, 5.5f)}),
        Effect("Tesla Hit", {Glow(kBlue, 1.2f, 0.18f), Flash(kIce, 0.8f), Sparks({kSpark, kWhite}, 8, 7)}),

        Effect("Shotgun Wall Hit", WallHit(kFlame)),
        Effect("Minigun Wall Hit", WallHit(kWhite)),
        Effect("Lava Wall Hit", WallHit(kFire)),
        Effect("Tesla Wall Hit", WallHit(kSpark)),
    };
}

// The material must be transparent, or the default gradient's fade from white to clear gold would
// not show.
Corvex::RingEffectController RingEffect() {
    const auto build = [](Object& root) {
        // With an outer radius of 0.5 the ring is one unit across, so its scale is also its
        // diameter.
        MeshRenderer::AddTo(root, MeshBuilder().Ring(0.44f, 0.5f, {}, 40).Build(),
                            Material::Make({.shading = Shading::Unlit, .transparent = true}));
    };
    return {.isActive = true,
            .ringEffectPrefab = Prefab("Ring", build),
            .defaultGradient = {{0, kWhite}, {1, kGold.WithAlpha(0)}}};
}

}  // namespace content
