#include "combat/enemies/TargetReservationManager.h"

#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float kBlockingDistance = 2;

std::string NameOf(Ref<Object> object) {
    return object ? object->Name() : "null";
}

}  // namespace

bool TargetReservationManager::TryReserveTarget(ObjectRef attacker, ObjectRef target) {
    if (!attacker || !target) return false;
    const Key targetKey = target->CreationOrder();
    if (const auto held = targetReservations.find(targetKey); held != targetReservations.end()) {
        Reservation& reservation = held->second;
        if (reservation.holder == attacker) {
            reservation.time = Time::PreciseNow();
            return true;
        }
        if (IsAttackerStillValid(reservation.holder, target)) return false;
        Remove(targetKey);
    }
    targetReservations[targetKey] = {target, attacker, attacker->CreationOrder(), Time::PreciseNow(), ++lastSerial};
    attackerTargets[attacker->CreationOrder()] = targetKey;
    LOG_INFO("[TargetReservation] {} reserved {}", attacker->Name(), target->Name());
    return true;
}

bool TargetReservationManager::IsTargetReserved(ObjectRef target, ObjectRef excludeAttacker) const {
    if (!target) return false;
    const auto held = targetReservations.find(target->CreationOrder());
    return held != targetReservations.end() && held->second.holder != excludeAttacker &&
           IsAttackerStillValid(held->second.holder, target);
}

bool TargetReservationManager::IsAttackerStillValid(ObjectRef attacker, ObjectRef target) const {
    if (!attacker || !target || Distance(attacker->Position(), target->Position()) > kBlockingDistance) return false;
    const auto aim = attackerTargets.find(attacker->CreationOrder());
    return aim != attackerTargets.end() && aim->second == target->CreationOrder();
}

void TargetReservationManager::RemoveReservation(ObjectRef target) {
    if (target) Remove(target->CreationOrder());
}

void TargetReservationManager::Remove(Key target) {
    const auto held = targetReservations.find(target);
    if (held == targetReservations.end()) return;
    // The holder may have gone on to another target, and that claim stands.
    const auto aim = attackerTargets.find(held->second.holderKey);
    if (aim != attackerTargets.end() && aim->second == target) attackerTargets.erase(aim);
    targetReservations.erase(held);
}

void TargetReservationManager::RemoveAttackerReservation(ObjectRef attacker) {
    if (!attacker) return;
    const auto aim = attackerTargets.find(attacker->CreationOrder());
    if (aim == attackerTargets.end()) return;
    targetReservations.erase(aim->second);
    attackerTargets.erase(aim);
    LOG_INFO("[TargetReservation] Removed reservation for attacker {}", attacker->Name());
}

// Which claims go does not depend on the order in which they are looked at.
void TargetReservationManager::Update() {
    // A claim of exactly the timeout's age is not lost to rounding.
    const double limit = Time::PreciseNow() - RESERVATION_TIMEOUT - Time::kClockSlack;
    if (oldestTime >= limit) return;
    oldestTime = Time::PreciseNow();
    std::vector<Key> abandoned;
    for (const auto& [target, reservation] : targetReservations) {
        if (reservation.time < limit) {
            abandoned.push_back(target);
        } else {
            oldestTime = std::min(oldestTime, reservation.time);
        }
    }
    for (const Key target : abandoned) Remove(target);
}

List<TargetReservationManager::Reservation> TargetReservationManager::InOrderMade() const {
    List<Reservation> all;
    for (const auto& [target, reservation] : targetReservations) all.Add(reservation);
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
    LOG_INFO("[TargetReservation] Current reservations: {}", targetReservations.size());
    for (const Reservation& reservation : InOrderMade()) {
        LOG_INFO("[TargetReservation] {} -> {}", NameOf(reservation.target), NameOf(reservation.holder));
    }
}

void TargetReservationSetup::Start() {
    if (autoSetup) SetupTargetReservationManager();
}

void TargetReservationSetup::SetupTargetReservationManager() {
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
