/*
 * Keeps claims in two tables that must agree: one from target to claim, the other from attacker to
 * the target it aims at now. TryReserveTarget writes both, and Remove and
 * RemoveAttackerReservation clear both. An attacker that moves on leaves its old claim in the
 * first table, marked as not aimed at, until it is removed, taken over or times out. Searches read
 * the first table alone, while Update sweeps out stale claims. The tables are keyed by creation
 * order, so a claim can still be found and cleared after its holder is destroyed.
 */
#include "combat/enemies/TargetReservationManager.h"

#include "engine/core/Time.h"

using namespace engine;

namespace {

// A holder at exactly this distance still blocks.
constexpr float kBlockingDistance = 2;

std::string NameOf(Ref<Object> object) {
    return object ? object->Name() : "null";
}

}  // namespace

bool TargetReservationManager::TryReserveTarget(ObjectRef attacker, ObjectRef target) {
    if (!attacker || !target) return false;
    const Key targetKey = target->CreationOrder();
    if (Reservation* held = targetReservations.Find(targetKey)) {
        // Asking again for a target already held just makes the claim younger, so a holder that
        // keeps asking never times out.
        if (held->holder == attacker) {
            held->time = Time::PreciseNow();
            return true;
        }
        // A claim whose holder is gone, too far off or aiming elsewhere gives way to the newcomer
        // at once, without waiting for the timeout.
        if (IsAttackerStillValid(held->holder, target)) return false;
        // Removing the old claim also clears the old holder's aim if it still points here.
        // Otherwise that attacker could later erase the newcomer's claim through
        // RemoveAttackerReservation.
        Remove(targetKey);
    }
    targetReservations[targetKey] = {.holder = attacker,
                                     .holderKey = attacker->CreationOrder(),
                                     .holderObject = attacker.Pointer(),
                                     .target = target,
                                     .time = Time::PreciseNow(),
                                     .serial = ++lastSerial};
    // This comes after the new claim is stored, which starts out as aimed at. Aim then has just
    // the attacker's former claim to unmark.
    Aim(attacker->CreationOrder(), targetKey);
    LOG_INFO("[TargetReservation] {} reserved {}", attacker->Name(), target->Name());
    return true;
}

void TargetReservationManager::Reserve(int zombies) {
    targetReservations.Reserve(2 * zombies);
    attackerTargets.Reserve(2 * zombies);
}

void TargetReservationManager::Aim(Key attacker, Key target) {
    if (const Key* aim = attackerTargets.Find(attacker); aim && *aim != target) {
        // The claim left behind may since have passed to another attacker, whose mark must not be
        // touched.
        if (Reservation* left = targetReservations.Find(*aim); left && left->holderKey == attacker) left->aimed = false;
    }
    attackerTargets[attacker] = target;
}

// The same answer as `IsAttackerStillValid` for the holder, without looking up what it aims at.
bool TargetReservationManager::IsTargetReserved(ObjectRef target, ObjectRef excludeAttacker) const {
    if (!target) return false;
    const Reservation* held = targetReservations.Find(target->CreationOrder());
    // The holder is tested for being there before its position is read, since a claim can outlive
    // its holder.
    return held && held->aimed && held->holder != excludeAttacker && held->holder &&
           Distance(held->holder->Position(), target->Position()) <= kBlockingDistance;
}

// A holder that is gone has no creation order of a live asker, and fails the test of its being there.
bool TargetReservationManager::IsTargetReserved(Key targetOrder, Vec3 targetPosition, const Object& asker) const {
    const Reservation* held = targetReservations.Find(targetOrder);
    return held && held->aimed && held->holderKey != asker.CreationOrder() && held->holder &&
           Distance(held->holder->Position(), targetPosition) <= kBlockingDistance;
}

void TargetReservationManager::PrefetchHolder(Key targetOrder) const {
    if (const Reservation* held = targetReservations.Find(targetOrder); held && held->aimed) {
        // The stored pointer may be stale, but a prefetch is merely a hint and does not fault on a
        // bad address. Nothing here reads through it.
        __builtin_prefetch(held->holderObject);
    }
}

bool TargetReservationManager::IsAttackerStillValid(ObjectRef attacker, ObjectRef target) const {
    if (!attacker || !target || Distance(attacker->Position(), target->Position()) > kBlockingDistance) return false;
    const Key* aim = attackerTargets.Find(attacker->CreationOrder());
    return aim && *aim == target->CreationOrder();
}

void TargetReservationManager::RemoveReservation(ObjectRef target) {
    if (target) Remove(target->CreationOrder());
}

void TargetReservationManager::Remove(Key target) {
    const Reservation* held = targetReservations.Find(target);
    if (!held) return;
    // The holder may have gone on to another target, and that claim stands.
    const Key holder = held->holderKey;
    // The key stored in the claim serves here because the holder itself may already be destroyed.
    if (const Key* aim = attackerTargets.Find(holder); aim && *aim == target) attackerTargets.Erase(holder);
    targetReservations.Erase(target);
}

void TargetReservationManager::RemoveAttackerReservation(ObjectRef attacker) {
    if (!attacker) return;
    const Key attackerKey = attacker->CreationOrder();
    const Key* aim = attackerTargets.Find(attackerKey);
    if (!aim) return;
    // This drops the claim the attacker aims at now. Claims it left behind earlier stay until they
    // time out or are taken over. The aim is read here, so its own entry has to be erased
    // afterwards.
    targetReservations.Erase(*aim);
    attackerTargets.Erase(attackerKey);
    LOG_INFO("[TargetReservation] Removed reservation for attacker {}", attacker->Name());
}

// Which claims go does not depend on the order in which they are looked at.
void TargetReservationManager::Update() {
    // A claim of exactly the timeout's age is not lost to rounding.
    const double limit = Time::PreciseNow() - RESERVATION_TIMEOUT - Time::kClockSlack;
    // The stored time may be older than the oldest claim, after a renewal for instance. That costs
    // at most a needless sweep and never misses a stale claim.
    if (oldestTime >= limit) return;
    // At time 10 the limit is about 7. Claims from 6 and 9 leave the second as the oldest, so the
    // next sweep waits until just after 12. With no claims left, the present time stands.
    oldestTime = Time::PreciseNow();
    // The keys are gathered first, because removing claims during the walk would change the table
    // being walked.
    std::vector<Key> abandoned;
    targetReservations.ForEach([&](Key target, const Reservation& reservation) {
        if (reservation.time < limit) {
            abandoned.push_back(target);
        } else {
            oldestTime = std::min(oldestTime, reservation.time);
        }
    });
    for (const Key target : abandoned) Remove(target);
}

List<TargetReservationManager::Reservation> TargetReservationManager::InOrderMade() const {
    List<Reservation> all;
    targetReservations.ForEach([&](Key, const Reservation& reservation) { all.Add(reservation); });
    // The table's own order says nothing about age, while serials grow with each new claim and a
    // renewal keeps its serial.
    std::ranges::sort(all, {}, &Reservation::serial);
    return all;
}

List<Ref<Object>> TargetReservationManager::GetReservedTargets() const {
    List<ObjectRef> targets;
    for (const Reservation& reservation : InOrderMade()) {
        if (IsAttackerStillValid(reservation.holder, reservation.target)) targets.Add(reservation.target);
    }
    return targets;
}

void TargetReservationManager::DebugReservations() const {
    // The count and the list include claims that no longer block anyone.
    LOG_INFO("[TargetReservation] Current reservations: {}", targetReservations.Count());
    for (const Reservation& reservation : InOrderMade()) {
        LOG_INFO("[TargetReservation] {} -> {}", NameOf(reservation.target), NameOf(reservation.holder));
    }
}

void TargetReservationSetup::Start() {
    if (autoSetup) SetupTargetReservationManager();
}

void TargetReservationSetup::SetupTargetReservationManager() {
    // A manager already in the scene is kept, so calling this again adds no second one.
    if (!FindFirst<TargetReservationManager>()) {
        Object::Create("TargetReservationManager").Add<TargetReservationManager>();
    }
    LOG_INFO("[TargetReservationSetup] TargetReservationManager setup completed.");
}

void TargetReservationSetup::DebugReservations() const {
    if (const auto manager = FindFirst<TargetReservationManager>()) {
        manager->DebugReservations();
    } else {
        LOG_WARNING("[TargetReservationSetup] TargetReservationManager not found!");
    }
}
