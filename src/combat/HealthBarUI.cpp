/*
 * Binds a bar to one damageable and redraws it when its health changes. `Initialize` subscribes
 * `UpdateHealth` if the target is a `BaseDamageableEntity`; for another kind of target
 * `UpdateHealth` has to be called from elsewhere.
 */
#include "combat/HealthBarUI.h"

#include "combat/BaseDamageableEntity.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

using namespace engine;

void HealthBarUI::Wake() {
    canvasGroup = Owner().Get<CanvasGroup>();
}

void HealthBarUI::Start() {
    if (healthText && isAutoShowText) healthText->Owner().SetActive(false);
}

void HealthBarUI::Initialize(Ref<IDamageable> entity, bool showHealthText) {
    // Leaving the previous target first keeps its changes off this bar after a rebind.
    if (const auto previous = targetEntity.As<BaseDamageableEntity>()) previous->onHealthChanged.Remove(this);
    targetEntity = entity;
    if (const auto announcer = entity.As<BaseDamageableEntity>()) {
        announcer->onHealthChanged.Add(this, &HealthBarUI::UpdateHealth);
    }
    // This comes before `UpdateHealth`, which fills in the text only while its object is active.
    if (healthText && isAutoShowText) healthText->Owner().SetActive(showHealthText);
    UpdateHealth(entity->CurrentHealth());
}

void HealthBarUI::UpdateHealth(float health) {
    if (!targetEntity) return;
    const float maximum = targetEntity->MaxHealth();
    targetFillAmount = maximum > 0 ? health / maximum : 0;
    if (healthSlider) healthSlider->SetValue(targetFillAmount);
    // With a threshold of 0.3, a share of 0.15 blends the colours half and half.
    if (fillImage) fillImage->color = Lerp(lowHealthColor, highHealthColor, targetFillAmount / lowHealthThreshold);
    // Rounded up, so 0.2 health left reads 1, not 0.
    if (healthText && healthText->Owner().IsActive()) healthText->SetText(ToText(CeilToInt(health)));
}

void HealthBarUI::SetVisibility(bool visible) {
    if (canvasGroup && isAutoShowText) canvasGroup->alpha = visible ? 1.0f : 0.0f;
}

void HealthBarUI::LateUpdate() {
    if (!targetEntity) return;
    if (isTargetCam) {
        if (const Ref<Camera> camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
    }
    if (healthSlider) {
        healthSlider->SetValue(Lerp(healthSlider->Value(), targetFillAmount, Time::Delta() * updateSpeed));
    }
}
