#pragma once

#include "combat/bullets/PlayerBulletBehavior.h"
#include "engine/core/List.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

// The kinds of player bullet. A kind with an `Initialise` of its own needs that one for its trick; the common one only
// launches it. Trails, models and particle systems are optional.
namespace Corvex::Combat {

// How long a hit would stun. No enemy can be stunned, so it only selects a kind's own launch.
struct StunDuration {
    float seconds = 0;
};

// The plain bullet. It always flies the high arc.
class GeneralBulletBehavior : public PlayerBulletBehavior {
public:
    void Initialise(float newDamage, float newSpeed, ElementType element, engine::Ref<BaseEnemyBehavior> target,
                    float autoDisableTime, bool disableOnHit, float newArcHeight) override;

private:
    void OnEnemyHitted(BaseEnemyBehavior& enemy) override;
    void OnObstacleHitted() override;
};

// An arrow with a trail.
class MinigunBulletBehavior : public PlayerBulletBehavior {
public:
    engine::Ref<engine::TrailRenderer> trailRenderer;

    void Initialise(float newDamage, float newSpeed, ElementType element, engine::Ref<BaseEnemyBehavior> target,
                    float autoDisableTime, bool disableOnHit, float newArcHeight) override;

private:
    void OnEnemyHitted(BaseEnemyBehavior& enemy) override;
    void OnObstacleHitted() override;
};

// A bolt of fire or ice that bursts on the first enemy it touches.
class LavaBulletBehavior : public PlayerBulletBehavior {
public:
    bool isIce = false;

    using PlayerBulletBehavior::Initialise;
    void Initialise(float newDamage, float newSpeed, ElementType element, engine::Ref<BaseEnemyBehavior> target,
                    float autoDisableTime, bool disableOnHit, float radius, float blastDamage);

private:
    void Update() override;
    void OnEnemyHitted(BaseEnemyBehavior& enemy) override;
    void OnObstacleHitted() override;

    float explosionRadius = 0;
    float damageExplosion = 0;
    engine::Vec3 position{0};
    engine::Vec3 prevPosition{0};
};

// A strike of lightning that appears on its target and lasts a second.
class LightningBulletBehavior : public PlayerBulletBehavior {
public:
    engine::Ref<engine::ParticleSystem> particle;

    using PlayerBulletBehavior::Initialise;
    void Initialise(float newDamage, float newSpeed, ElementType element, engine::Ref<BaseEnemyBehavior> target,
                    float autoDisableTime, bool disableOnHit, float radius, float blastDamage);

private:
    void FixedStep() override;
    void OnDisable() override;
    void OnEnemyHitted(BaseEnemyBehavior& enemy) override;
    void StartFading();

    float explosionRadius = 0;
    float explosiondamage = 0;
    bool hasStruck = false;
    engine::Tween fade;
};

// A blade that flies to where its target stood and back, cutting everybody on the way.
class ShurikenBulletBehavior : public PlayerBulletBehavior {
public:
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::Object> modelProjectile;

    using PlayerBulletBehavior::Initialise;
    void Initialise(float newDamage, float newSpeed, ElementType element, engine::Ref<BaseEnemyBehavior> target,
                    float autoDisableTime, bool disableOnHit, StunDuration stun);

private:
    static constexpr float MAX_FLIGHT_TIME = 2;

    void FixedStep() override;
    void OnEnemyHitted(BaseEnemyBehavior& enemy) override;
    void OnObstacleHitted() override;
    // Tells whether it has arrived.
    bool FlyTowards(engine::Vec3 point);

    engine::Vec3 targetPos{0};
    float flightTimer = 0;
    bool isReturning = false;
    bool playedSoundHit = false;
};

// A bolt that goes on through several enemies of a timed run, much weaker after the first.
class TeslaBulletBehavior : public PlayerBulletBehavior {
public:
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::Object> modelProjectile;

    using PlayerBulletBehavior::Initialise;
    void Initialise(float newDamage, float newSpeed, ElementType element, engine::Ref<BaseEnemyBehavior> target,
                    float autoDisableTime, bool disableOnHit, StunDuration stun);
    void SetTargetsHitGoal(int goal) { targetsHitGoal = goal; }
    // Replaces the enemies it may chain through, and orders them by their distance from `origin`.
    void SetTargets(engine::List<engine::Ref<BaseEnemyBehavior>> enemies, engine::Vec3 origin);

private:
    void FixedStep() override;
    void OnEnemyHitted(BaseEnemyBehavior& enemy) override;
    void OnObstacleHitted() override;
    bool IsChainOver() const { return targets.empty() || hitsPerformed >= targetsHitGoal; }

    engine::List<engine::Ref<BaseEnemyBehavior>> targets;
    bool isChaining = false;
    int targetsHitGoal = 0;
    int hitsPerformed = 0;
};

}  // namespace Corvex::Combat
