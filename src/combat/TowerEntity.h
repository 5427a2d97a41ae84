#pragma once

#include "combat/BaseDamageableEntity.h"
#include "engine/scene/Prefab.h"

class HealthBarUI;

// The health of a building. It shows its bar once hit, smokes when low and leaves a wreck. Every field is optional.
class TowerEntity : public BaseDamageableEntity {
public:
    engine::Prefab wreckPrefab;
    engine::Ref<HealthBarUI> healthBarUI;
    // Lit during combat.
    engine::Ref<engine::Object> lightObject;
    engine::Prefab fireSmokePrefab;
    bool isDieDestroy = true;

    void TakeDamage(float damage) override;
    void Die() override;
    void HealAll() override;

private:
    void Start() override;

    void ShowBar(bool shown);
    void SwitchLight(bool on);
    void AddSmoke();
};
