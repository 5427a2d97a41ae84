#pragma once

namespace Ostrel {

// The figures that all the allies of one barracks share.
struct AllyStats {
    float Health = 0;
    float Damage = 0;
    float AttackCooldown = 1;
    float AttackRange = 1.5f;
    float MoveSpeed = 5;
    float DetectionRange = 10;
};

}  // namespace Ostrel
