/*
 * Spawns an arrow at its starting point and then launches it, in that order because the launch
 * takes its start from where the arrow stands. At speed 10, a life of 2 seconds allows about 20
 * units of flight.
 */
#include "combat/bullets/Arrow.h"

#include "combat/bullets/PlayerBulletBehavior.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "engine/scene/Object.h"
#include "framework/sound/Audio_Manager.h"

using namespace engine;

namespace {

constexpr float kSpeed = 10;
constexpr float kLifetime = 2;
constexpr float kArcHeight = 0.1f;

}  // namespace

void LooseArrow(const Prefab& prefab, Vec3 from, BaseEnemyBehavior& target, float damage) {
    auto& arrow = Corvex::Combat::PlayerBulletBehavior::CreateOneShot(prefab, from);
    arrow.Owner().LookAt(target.Owner().Position());
    arrow.Initialise(damage, kSpeed, ElementType::None, target, kLifetime, true, kArcHeight);
    Audio_Manager::instance()->play("sfx_eff_arrow_shoot");
}
