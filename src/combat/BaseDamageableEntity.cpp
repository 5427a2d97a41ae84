/*
 * Keeps a health value between damage, healing and death, passing each change through SetHealth so
 * that listeners hear of it.
 */
#include "combat/BaseDamageableEntity.h"

#include <algorithm>

#include "run/GameManager.h"

void BaseDamageableEntity::Start() {
    isDead = false;
    SetHealth(maxHealth);
}

void BaseDamageableEntity::Initialize(float initialHealth, bool isSkill) {
    maxHealth = initialHealth;
    isDead = false;
    isExtraArmor = isSkill;
    SetHealth(initialHealth);
}

void BaseDamageableEntity::TakeDamage(float damage) {
    if (isDead) return;
    if (const auto game = GameManager::Instance(); game && isExtraArmor) damage *= 1 + game->extraArmor;
    // Clamped at zero: 30 damage on 20 health leaves 0. Listeners hear of that 0 before onDeath is
    // raised.
    SetHealth(std::max(0.0f, currentHealth - damage));
    if (currentHealth <= 0) Die();
}

void BaseDamageableEntity::Die() {
    if (isDead) return;
    // Set before the event, so a listener that calls Die again raises nothing.
    isDead = true;
    onDeath.Raise();
}

void BaseDamageableEntity::HealAll() {
    isDead = false;
    SetHealth(maxHealth);
}

void BaseDamageableEntity::SetHealth(float health) {
    currentHealth = health;
    onHealthChanged.Raise(health);
}
