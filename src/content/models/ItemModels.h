#pragma once

#include "engine/core/Color.h"

namespace engine {
class Object;
}

// Things that are held, thrown or picked up. Each function adds one child to `parent`.
namespace content {

enum class WeaponModel { Crossbow, Blunderbuss, LightningStaff, Shuriken, FireStaff, IceStaff };

// The grip is at the parent's origin and the weapon points along +z. Returns the point where shots start.
engine::Object& AddWeaponModel(engine::Object& parent, WeaponModel weapon);

enum class ProjectileModel {
    Arrow,
    // The rider's: larger, and golden.
    RoyalArrow,
    // A crossbow's.
    Bolt,
    Pellet,
    CannonBall,
    Fireball,
    IceShard,
    // Lies flat, to be spun about y.
    Shuriken,
    // A ball of sparks that leaps from foe to foe.
    Spark,
    // Does not fly: it stands on its object and reaches up into the sky, flickers, and is gone after half a second.
    Lightning,
    Glob,
    Orb,
};

// Centred on the parent and flying along +z. Returns the model's object.
engine::Object& AddProjectileModel(engine::Object& parent, ProjectileModel projectile);
// What suits a trail behind it.
engine::Color TrailColorOf(ProjectileModel projectile);

// A gold coin 0.4 across that stands on the parent's origin and spins. Returns the model's object.
engine::Object& AddCoinModel(engine::Object& parent);

}  // namespace content
