/*
 * Keeps a list of planes without duplicates and raises events when it changes. The point and
 * nearest queries and the radius changes go through GetActiveSafeZones, which drops planes that
 * are gone or switched off. Lookups by tag and name search the whole list, skipping only those
 * that are gone.
 */
#include "base/CircularHolePlaneManager.h"

#include "base/CircularHolePlane.h"
#include "engine/scene/Find.h"

using namespace engine;
using Plane = CircularHolePlaneManager::Plane;
using Planes = CircularHolePlaneManager::Planes;

void CircularHolePlaneManager::RegisterSafeZone(Plane plane) {
    // Planes register from several places, so a repeat must return before the events are raised.
    if (!plane || registeredSafeZones.Contains(plane)) return;
    registeredSafeZones.Add(plane);
    OnSafeZoneRegistered.Raise(plane);
    OnActiveSafeZonesChanged.Raise();
}

void CircularHolePlaneManager::UnregisterSafeZone(Plane plane) {
    // Remove reports whether the plane was listed, so a plane that is disabled and then destroyed
    // is announced once.
    if (!plane || !registeredSafeZones.Remove(plane)) return;
    OnSafeZoneUnregistered.Raise(plane);
    OnActiveSafeZonesChanged.Raise();
}

void CircularHolePlaneManager::AutoRegisterSafeZones() {
    for (const Plane& plane : FindAll<CircularHolePlane>()) RegisterSafeZone(plane);
}

void CircularHolePlaneManager::CleanupNullReferences() {
    // Only the general event is raised, since there is no plane left to hand to the other.
    if (registeredSafeZones.RemoveAll([](const Plane& plane) { return !plane; }) > 0) OnActiveSafeZonesChanged.Raise();
}

Planes CircularHolePlaneManager::GetActiveSafeZones() const {
    return registeredSafeZones.Where([](const Plane& plane) { return plane && plane->IsActiveAndEnabled(); });
}

Planes CircularHolePlaneManager::GetSafeZonesContainingPoint(Vec3 point) const {
    return GetActiveSafeZones().Where([point](const Plane& plane) { return plane->IsPointInSafeZone(point); });
}

Planes CircularHolePlaneManager::GetSafeZonesByTag(std::string_view tag) const {
    return registeredSafeZones.Where([tag](const Plane& plane) { return plane && plane->Owner().HasTag(tag); });
}

Plane CircularHolePlaneManager::GetSafeZoneByName(std::string_view name) const {
    return registeredSafeZones.Find([name](const Plane& plane) { return plane && plane->Owner().Name() == name; });
}

Plane CircularHolePlaneManager::FindNearestSafeZone(Vec3 point) const {
    const Planes planes = GetActiveSafeZones();
    // std::ranges::min needs at least one element.
    if (planes.empty()) return nullptr;
    // Measures to the centres, not the edges, so a wide zone can lose to a small one whose centre
    // is nearer.
    return std::ranges::min(planes, {},
                            [point](const Plane& plane) { return Distance(plane->Owner().Position(), point); });
}

void CircularHolePlaneManager::SetAllActiveSafeZonesRadius(float radius) {
    for (const Plane& plane : GetActiveSafeZones()) plane->SetInnerRadius(radius);
}

void CircularHolePlaneManager::AnimateAllActiveSafeZones(float targetRadius, Callback onComplete) {
    const Planes planes = GetActiveSafeZones();
    // No return is needed here, because the loop below has nothing to do for an empty list.
    if (planes.empty() && onComplete) onComplete();

    // The callbacks run in later frames, so they share a count that outlives this call. With three
    // planes it goes 3, 2, 1, 0 and the last one reports. A plane whose animation is cut off does
    // not count down, and then onComplete is not called.
    const auto unfinished = std::make_shared<int>(planes.Count());
    for (const Plane& plane : planes) {
        plane->AnimateInnerRadius(targetRadius, [unfinished, onComplete] {
            if (--*unfinished == 0 && onComplete) onComplete();
        });
    }
}

void CircularHolePlaneManager::SetAllSafeZonesActive(bool active) {
    // A copy, since a plane that is switched off unregisters itself.
    for (const Plane& plane : GetAllRegisteredSafeZones()) {
        if (plane) plane->Owner().SetActive(active);
    }
    OnActiveSafeZonesChanged.Raise();
}
