/*
 * Runs a tower that shoots on a countdown and the homing shot it creates. Each shot is handed its
 * enemy through `Seek` right after it is made, and from then on it steers itself frame by frame
 * until it arrives or has no target left.
 */
#include "combat/bullets/Tower.h"

#include "combat/NearestFirst.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "framework/Tags.h"

using namespace engine;

namespace TemplateSystems::Battle {

void Tower::Update() {
    fireCountdown -= Time::Delta();
    if (fireCountdown > 0) return;
    const Ref<Object> enemy = FindNearestEnemy();
    // The countdown stays at or below zero while nobody is in range, so the first enemy to come
    // within range is shot at in that same frame.
    if (!enemy) return;
    Instantiate<Projectile>(projectilePrefab, {.position = firePoint->Position(), .rotation = firePoint->Rotation()})
        .Seek(enemy);
    fireCountdown = 1 / fireRate;
}

Ref<Object> Tower::FindNearestEnemy() const {
    NearestFirst search(Owner().Position());
    ForEachWithTag(Tags::Enemy, [&](Object& enemy) {
        if (Distance(Owner().Position(), enemy.Position()) <= range) search.Add(enemy);
    });
    return search.Nearest();
}

void Projectile::Update() {
    if (!target) {
        Owner().Destroy();
        return;
    }
    const float step = speed * Time::Delta();
    // Testing before moving keeps the shot from stepping past its target: at speed 10 and a frame
    // of 0.02 s the step is 0.2, so any distance up to 0.2 counts as a hit.
    if (Distance(Owner().Position(), target->Position()) <= step) {
        LOG_INFO("Projectile hit {} for {} damage.", target->Name(), damage);
        Owner().Destroy();
        return;
    }
    Owner().SetPosition(MoveTowards(Owner().Position(), target->Position(), step));
}

}  // namespace TemplateSystems::Battle
