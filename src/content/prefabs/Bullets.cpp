/*
 * Builds what both sides shoot out of shared parts: a layer with a small trigger sphere and a
 * model, then a trail, then the behaviour. The behaviour comes last in the player's bullets
 * because it is handed the parts made before it. Most of the prefab functions just choose a
 * behaviour, a model and a trail width. Ice bolts and lightning have builders of their own, as
 * they need more than that choice. The builders hold copies of their arguments, since they can run
 * after the function that made them has returned.
 */
#include "content/prefabs/Bullets.h"

#include "combat/bullets/EnemyBulletBehavior.h"
#include "combat/bullets/PlayerBullets.h"
#include "content/models/ItemModels.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "framework/Layers.h"

using namespace engine;
using namespace Corvex::Combat;

namespace content {
namespace {

// For a shooter that leaves the speed to its bullet.
constexpr float kSpeed = 14;
// At that speed a bullet moves 0.28 a step, and must not step over the thinnest zombie.
constexpr float kContactRadius = 0.2f;
constexpr float kThinTrail = 0.07f;
constexpr float kWideTrail = 0.26f;

// Returns the model's object, which some behaviours want to hold. The sphere is 0.4 across, more
// than the 0.28 of a step, so its places in two successive steps overlap and leave no gap between
// them.
Object& AddBody(Object& root, Layer layer, ProjectileModel model) {
    root.SetLayer(layer);
    root.Add<SphereCollider>().SetRadius(kContactRadius).SetTrigger();
    return AddProjectileModel(root, model);
}

// The tail has the colour of the head at no opacity, so the trail fades without changing hue. A
// bullet at kSpeed draws a trail of 14 * 0.16 = 2.24 units.
TrailRenderer& AddTrail(Object& root, ProjectileModel model, float width) {
    TrailRenderer& trail = root.Add<TrailRenderer>();
    trail.time = 0.16f;
    trail.startWidth = width;
    trail.startColor = TrailColorOf(model).WithAlpha(0.75f);
    trail.endColor = trail.startColor.WithAlpha(0);
    return trail;
}

// Hands the kind whichever of its trail and its model it has a field for.
template <class Kind>
Kind& AddPlayerBullet(Object& root, ProjectileModel model, float trailWidth) {
    Object& modelObject = AddBody(root, Layers::PlayerBullet, model);
    TrailRenderer& trail = AddTrail(root, model, trailWidth);
    Kind& bullet = root.Add<Kind>();
    bullet.speed = kSpeed;
    // The test is made for each Kind at compile time, so a behaviour without the field still
    // compiles. For the same reason, renaming the field in a behaviour gives no error here: the
    // assignment just drops out.
    if constexpr (requires { bullet.trailRenderer; }) bullet.trailRenderer = trail;
    if constexpr (requires { bullet.modelProjectile; }) bullet.modelProjectile = modelObject;
    return bullet;
}

template <class Kind>
Prefab PlayerBullet(std::string name, ProjectileModel model, float trailWidth = kThinTrail) {
    // The captures are by value because the name, model and width are gone from the stack by the
    // time a bullet is built.
    return {std::move(name), [=](Object& root) { AddPlayerBullet<Kind>(root, model, trailWidth); }};
}

Prefab EnemyBullet(std::string name, ProjectileModel model) {
    return {std::move(name), [=](Object& root) {
                AddBody(root, Layers::EnemyBullet, model);
                AddTrail(root, model, kWideTrail);
                // Neither a speed nor the trail and model are handed over here, unlike in
                // AddPlayerBullet.
                root.Add<EnemyBulletBehavior>();
            }};
}

}  // namespace

Prefab ArrowPrefab() {
    return PlayerBullet<MinigunBulletBehavior>("Arrow", ProjectileModel::Arrow);
}

Prefab BoltPrefab() {
    return PlayerBullet<MinigunBulletBehavior>("Bolt", ProjectileModel::Bolt);
}

Prefab RiderBulletPrefab() {
    // Twice the thin trail is 0.14, which is between an arrow's 0.07 and a cannon ball's 0.26.
    return PlayerBullet<MinigunBulletBehavior>("RoyalArrow", ProjectileModel::RoyalArrow, 2 * kThinTrail);
}

Prefab PelletPrefab() {
    return PlayerBullet<GeneralBulletBehavior>("Pellet", ProjectileModel::Pellet);
}

Prefab CannonBallPrefab() {
    return PlayerBullet<GeneralBulletBehavior>("CannonBall", ProjectileModel::CannonBall, kWideTrail);
}

Prefab ShellPrefab() {
    return PlayerBullet<LavaBulletBehavior>("Shell", ProjectileModel::CannonBall, kWideTrail);
}

Prefab FireBoltPrefab() {
    return PlayerBullet<LavaBulletBehavior>("FireBolt", ProjectileModel::Fireball, kWideTrail);
}

Prefab IceBoltPrefab() {
    return {"IceBolt", [](Object& root) {
                // Fire and ice share a behaviour and differ by this flag, which PlayerBullet has
                // no way to set.
                AddPlayerBullet<LavaBulletBehavior>(root, ProjectileModel::IceShard, kWideTrail).isIce = true;
            }};
}

Prefab LightningPrefab() {
    return {"Lightning", [](Object& root) {
                // This goes round AddPlayerBullet, so lightning gets no trail and does not get
                // kSpeed. The sparks wait until they are played.
                AddBody(root, Layers::PlayerBullet, ProjectileModel::Lightning);
                root.Add<LightningBulletBehavior>().particle = ParticleSystem::AddTo(
                    root.AddChild("Sparks", kUp * 0.2f), {.playOnWake = false,
                                                          .burst = 12,
                                                          .emitter = Emitter::Cone,
                                                          .coneAngle = 70,
                                                          .lifetime = {0.25f, 0.45f},
                                                          .speed = {2.5f, 5},
                                                          .size = 0.25f,
                                                          .endSize = 0.2f,
                                                          .gravity = 8,
                                                          .color = TrailColorOf(ProjectileModel::Lightning),
                                                          .additive = true});
            }};
}

Prefab ShurikenPrefab() {
    return PlayerBullet<ShurikenBulletBehavior>("Shuriken", ProjectileModel::Shuriken);
}

Prefab TeslaBoltPrefab() {
    return PlayerBullet<TeslaBulletBehavior>("TeslaBolt", ProjectileModel::Spark, kWideTrail);
}

Prefab GlobPrefab() {
    return EnemyBullet("Glob", ProjectileModel::Glob);
}

Prefab OrbPrefab() {
    return EnemyBullet("Orb", ProjectileModel::Orb);
}

}  // namespace content
