#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "framework/Singletons.h"

namespace engine {
class MeshRenderer;
class VirtualCamera;
}  // namespace engine
namespace Corvex {
class SafeZoneConfig;
}

// The circle around the base in which the rider is safe. It grows with the castle, its level opens slots and upgrades,
// and it is lit during a fight.
class SafeZoneController : public MonoSingleton<SafeZoneController> {
public:
    // After a growth both are raised, the animation's end first.
    engine::Event<> OnZoneLevelChanged;
    engine::Event<> OnRadiusAnimationComplete;

    engine::Shared<Corvex::SafeZoneConfig> safeZoneConfig;
    int currentZoneLevel = 1;
    // Its object is active while the zone grows.
    engine::Ref<engine::VirtualCamera> virtualCamera;
    // Scaled to the radius. The alpha of its material's "_LightTint" is its strength.
    engine::Ref<engine::Object> lightInNight;
    engine::Ref<engine::MeshRenderer> lightInNightRenderer;
    float timeChangeLight = 1.5f;
    float maxLightIntensity = 1.7f;

    int CurrentZoneLevel() const { return currentZoneLevel; }
    // Nowhere is safe in a scene without a plane manager.
    static bool IsPointInSafeZone(engine::Vec3 point);

    // Applies the present level's radius at once.
    void UpdateSafeZone();
    void UpgradeZoneLevel();
    // The same without the camera.
    void UpgradeAllActiveSafeZones() { Grow({}); }
    // Back to level 0 at once, telling nobody.
    void ResetSafeZone();
    void ToggleLightInNight(bool value);

private:
    void Start() override;

    void ApplyRadius();
    void Grow(engine::Callback onGrown);
    void ShowCamera(bool shown);
    engine::Routine FadeLight(float target);

    engine::RoutineHandle lightFade;
};
