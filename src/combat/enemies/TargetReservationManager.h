#pragma once

#include <cstdint>
#include "engine/core/KeyTable.h"
#include "engine/core/List.h"
#include "framework/Singletons.h"

// Spreads attackers over targets. A claim keeps others off a target only while its holder stands close to it, so
// attackers that are still on their way never block each other. Zombies and soldiers share the one manager.
class TargetReservationManager : public SingletonMono<TargetReservationManager> {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    // A claim that is not renewed for longer than this is dropped.
    static constexpr float RESERVATION_TIMEOUT = 3;

    // Makes or renews a claim. It does not release what the attacker held before.
    bool TryReserveTarget(ObjectRef attacker, ObjectRef target);
    bool IsTargetReserved(ObjectRef target, ObjectRef excludeAttacker = nullptr) const;
    // The same answer for the live target of that creation order, standing there, without reading the target itself.
    bool IsTargetReserved(std::uint64_t targetOrder, engine::Vec3 targetPosition, const engine::Object& asker) const;
    // Starts to bring the claim on the target of that creation order into the cache, for a search that will soon ask.
    void PrefetchClaim(std::uint64_t targetOrder) const { targetReservations.Prefetch(targetOrder); }
    // Then its holder, once the claim itself has come.
    void PrefetchHolder(std::uint64_t targetOrder) const;
    bool IsAttackerStillValid(ObjectRef attacker, ObjectRef target) const;
    void RemoveReservation(ObjectRef target);
    void RemoveAttackerReservation(ObjectRef attacker);

    // Makes room for the claims of a fight with that many zombies at once. Each claim lies on a zombie, held by the
    // soldier who fights it, or is held by a zombie on what it attacks, so there are at most twice as many.
    void Reserve(int zombies);

    // Those whose holder blocks them, oldest claim first.
    engine::List<ObjectRef> GetReservedTargets() const;
    void DebugReservations() const;

private:
    // An object's creation order, which stays its own after it is destroyed.
    using Key = std::uint64_t;

    // What a search asks of a claim comes first.
    struct Reservation {
        ObjectRef holder;
        Key holderKey = 0;
        // The holder still aims at this target, as `attackerTargets` says. Kept here because a search in a throng
        // asks it of some forty claims.
        bool aimed = true;
        // Only to be sent for ahead of a test, which reads the holder through its Ref.
        const engine::Object* holderObject = nullptr;
        ObjectRef target;
        double time = 0;
        std::uint64_t serial = 0;
    };

    void Update() override;

    void Remove(Key target);
    // Points the attacker at the target, and marks the claim it aimed at before as no longer aimed at.
    void Aim(Key attacker, Key target);
    engine::List<Reservation> InOrderMade() const;

    engine::KeyTable<Reservation> targetReservations;
    engine::KeyTable<Key> attackerTargets;
    std::uint64_t lastSerial = 0;
    // No claim is older than this, so most frames need no sweep.
    double oldestTime = 0;
};

// Makes sure that the scene has a reservation manager.
class TargetReservationSetup : public engine::Component {
public:
    bool autoSetup = true;

    void SetupTargetReservationManager();
    void DebugReservations() const;

private:
    void Start() override;
};
