#pragma once

#include "combat/bullets/PlayerBulletBehavior.h"
#include "engine/core/List.h"

#include <optional>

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

// What the plain bullet and the arrow share: the common launch, and a mark of their own where they hit and where
// they miss.
class MarkingBulletBehavior : public PlayerBulletBehavior {
public:
    void Initialise(float newDamage, float newSpeed, ElementType element, engine::Ref<BaseEnemyBehavior> target,
                    float autoDisableTime, bool disableOnHit, float newArcHeight) override;

protected:
    struct Marks {
        // Else it flies the high arc, whatever it is given.
        bool keepsArc = false;
        int hitParticle = 0;
        std::optional<int> missParticle;
    };

    explicit MarkingBulletBehavior(Marks kindMarks) : marks(kindMarks) {}
    virtual void OnLaunched() {}
    // Wherever a flight ends.
    virtual void WipeTrail() {}

private:
    void OnEnemyHitted(BaseEnemyBehavior& enemy) override;
    void OnObstacleHitted() override;

    Marks marks;
};

// The plain bullet. It always flies the high arc.
class GeneralBulletBehavior : public MarkingBulletBehavior {
public:
    GeneralBulletBehavior();
};

// An arrow with a trail.
class MinigunBulletBehavior : public MarkingBulletBehavior {
public:
    engine::Ref<engine::TrailRenderer> trailRenderer;

    MinigunBulletBehavior();

private:
    void OnLaunched() override;
    void WipeTrail() override;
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

// What the thrown kinds share: a trail, a model that spins in flight, and a launch of their own that names the stun of
// a hit.
class ThrownBulletBehavior : public PlayerBulletBehavior {
public:
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::Object> modelProjectile;

    using PlayerBulletBehavior::Initialise;
    virtual void Initialise(float newDamage, float newSpeed, ElementType element, engine::Ref<BaseEnemyBehavior> target,
                            float autoDisableTime, bool disableOnHit, StunDuration stun) = 0;

protected:
    void ClearTrail();
    void Spin(float degreesPerSecond);
};

// A blade that flies to where its target stood and back, cutting everybody on the way.
class ShurikenBulletBehavior : public ThrownBulletBehavior {
public:
    using ThrownBulletBehavior::Initialise;
    void Initialise(float newDamage, float newSpeed, ElementType element, engine::Ref<BaseEnemyBehavior> target,
                    float autoDisableTime, bool disableOnHit, StunDuration stun) override;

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
class TeslaBulletBehavior : public ThrownBulletBehavior {
public:
    using ThrownBulletBehavior::Initialise;
    void Initialise(float newDamage, float newSpeed, ElementType element, engine::Ref<BaseEnemyBehavior> target,
                    float autoDisableTime, bool disableOnHit, StunDuration stun) override;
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
