#pragma once

#include <map>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"

// Starting points for experiments. No scene uses them.

class TestClick : public engine::Component {};

class Enemy : public engine::Component {
public:
    float energyOnKill = 10;

    void Die() { Owner().Destroy(); }
};

class Hero : public engine::Component {
public:
    float damage = 10;

    void Attack(Enemy& enemy) { enemy.Die(); }
};

// An item's id for each slot's name.
struct EquipmentSlots {
    std::map<std::string, std::string> slots;
};

// A figure that remembers what it was before any modifier.
class StatValue {
public:
    explicit StatValue(float base) : baseValue(base), currentValue(base) {}

    float firstValue() const { return baseValue; }
    float value() const { return currentValue; }
    void SetBaseValue(float base) { baseValue = currentValue = base; }
    // Replaces the last modifier; it does not add to it.
    void ModifyCurrentValue(float multiplier) { currentValue = baseValue * multiplier; }
    void Reset() { currentValue = baseValue; }
    // Within a tenth of the base.
    float Random() const { return engine::Random::Range(baseValue * 0.9f, baseValue * 1.1f); }

private:
    float baseValue;
    float currentValue;
};
