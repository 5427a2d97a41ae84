#pragma once

#include "combat/BaseDamageableEntity.h"

class HealthBarUI;
class OstrelPlayerController;

// The avatar's health. It is briefly invulnerable after a hit, and leaves its death to the avatar's controller.
class PlayerHeroEntity : public BaseDamageableEntity {
public:
    float invulnerabilityTime = 0.5f;
    engine::Ref<HealthBarUI> healthBarUI;

    void TakeDamage(float damage) override;
    void Die() override;
    void ResetHealth();
    void AddHealth(float amount);

private:
    void Start() override;

    float lastDamageTime = 0;
    engine::Ref<OstrelPlayerController> playerController;
};
