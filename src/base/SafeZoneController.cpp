/*
 * Turns the zone level into a radius from the config and hands it to the active planes, at once or
 * as an animation, with the light scaled to match. A growth raises the level first, so the new
 * level can be read while the circle still widens; listeners hear of it when the last plane is
 * done. The combat and build phases fade the light in and out.
 */
#include "base/SafeZoneController.h"

#include "base/CircularHolePlaneManager.h"
#include "data/tables/SafeZoneConfig.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "framework/sound/Audio_Manager.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

// Seconds between the change of phase and the start of the fade.
constexpr float kLightFadeDelay = 0.5f;

}  // namespace

void SafeZoneController::Start() {
    // Without a config the scene's own radius stays, and the light does not follow the phases.
    if (!safeZoneConfig) return;
    UpdateSafeZone();
    GameManager::Instance()->OnCombatPhaseStart.Add(this, [this] { ToggleLightInNight(true); });
    GameManager::Instance()->OnBuildPhaseStart.Add(this, [this] { ToggleLightInNight(false); });
}

bool SafeZoneController::IsPointInSafeZone(Vec3 point) {
    const auto planes = CircularHolePlaneManager::Instance();
    return planes && planes->IsPointInAnySafeZone(point);
}

void SafeZoneController::UpdateSafeZone() {
    ApplyRadius();
    OnZoneLevelChanged.Raise();
}

void SafeZoneController::ResetSafeZone() {
    currentZoneLevel = 0;
    ApplyRadius();
}

// This cuts off a growth, which then no longer puts its camera away itself.
void SafeZoneController::ApplyRadius() {
    ShowCamera(false);
    const auto planes = CircularHolePlaneManager::Instance();
    if (!planes || !safeZoneConfig) return;
    const float radius = safeZoneConfig->GetSafeZoneRadius(currentZoneLevel);
    planes->SetAllActiveSafeZonesRadius(radius);
    if (lightInNight) lightInNight->SetLocalScale(radius);
}

void SafeZoneController::UpgradeZoneLevel() {
    ShowCamera(true);
    Grow([this] { ShowCamera(false); });
}

void SafeZoneController::Grow(Callback onGrown) {
    ++currentZoneLevel;
    const float radius = safeZoneConfig->GetSafeZoneRadius(currentZoneLevel);
    if (const auto planes = CircularHolePlaneManager::Instance()) {
        // The planes may finish after this controller is gone, so the callback holds a reference
        // it can test. That test also covers onGrown, which may use the controller.
        planes->AnimateAllActiveSafeZones(radius, [zone = Ref(this), onGrown] {
            if (!zone) return;
            zone->OnRadiusAnimationComplete.Raise();
            zone->OnZoneLevelChanged.Raise();
            if (onGrown) onGrown();
        });
        // The light takes its final size at once, while the hole widens over the planes'
        // animation.
        if (lightInNight) lightInNight->SetLocalScale(radius);
    }
    Audio_Manager::instance()->play("sfx_land_expanding");
}

void SafeZoneController::ShowCamera(bool shown) {
    if (virtualCamera) virtualCamera->Owner().SetActive(shown);
}

void SafeZoneController::ToggleLightInNight(bool value) {
    // Two fades at once would both write the same alpha.
    lightFade.Stop();
    if (lightInNightRenderer) lightFade = StartRoutine(FadeLight(value ? maxLightIntensity : 0));
}

Routine SafeZoneController::FadeLight(float target) {
    const Shared<Material> material = lightInNightRenderer->OwnMaterial();
    // Read when the fade starts, so one that replaces an unfinished fade goes on from the alpha
    // reached so far.
    const Color tint = material->GetColor(kLightTintProperty);
    co_await Seconds{kLightFadeDelay};
    for (float elapsed = 0; elapsed < timeChangeLight;) {
        elapsed += Time::Delta();
        // From 0 to 1.7 over 1.5 seconds, the alpha is 0.85 after 0.75 seconds.
        material->SetColor(kLightTintProperty, tint.WithAlpha(Lerp(tint.a, target, elapsed / timeChangeLight)));
        co_await NextFrame{};
    }
    material->SetColor(kLightTintProperty, tint.WithAlpha(target));
}
