#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "framework/Singletons.h"

class CircularHolePlane;

// Knows the scene's safe-zone planes, and resizes and asks the active ones together.
class CircularHolePlaneManager : public MonoSingleton<CircularHolePlaneManager> {
public:
    using Plane = engine::Ref<CircularHolePlane>;
    using Planes = engine::List<Plane>;

    engine::Event<Plane> OnSafeZoneRegistered;
    engine::Event<Plane> OnSafeZoneUnregistered;
    engine::Event<> OnActiveSafeZonesChanged;

    void RegisterSafeZone(Plane plane);
    void UnregisterSafeZone(Plane plane);
    void AutoRegisterSafeZones();
    void CleanupNullReferences();

    Planes GetActiveSafeZones() const;
    Planes GetAllRegisteredSafeZones() const { return registeredSafeZones; }
    Planes GetSafeZonesContainingPoint(engine::Vec3 point) const;
    Planes GetSafeZonesByTag(std::string_view tag) const;
    Plane GetSafeZoneByName(std::string_view name) const;
    Plane FindNearestSafeZone(engine::Vec3 point) const;
    bool IsPointInAnySafeZone(engine::Vec3 point) const { return !GetSafeZonesContainingPoint(point).empty(); }

    void SetAllActiveSafeZonesRadius(float radius);
    // `onComplete` runs once: after the last of them, or at once when there is none.
    void AnimateAllActiveSafeZones(float targetRadius, engine::Callback onComplete);
    void SetAllSafeZonesActive(bool active);

private:
    void Start() override { AutoRegisterSafeZones(); }

    Planes registeredSafeZones;
};
