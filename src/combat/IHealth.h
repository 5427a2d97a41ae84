#pragma once

#include "combat/enemies/HitType.h"
#include "engine/core/Math.h"

// A unit that can be wounded: a zombie, a soldier or an ally.
class IHealth {
public:
    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;
    virtual void TakeDamage(float damage, engine::Vec3 projectilePosition, engine::Vec3 projectileDirection,
                            HitType hitType) = 0;

protected:
    ~IHealth() = default;
};
