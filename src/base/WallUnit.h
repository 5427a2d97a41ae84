#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

class BaseEnemyBehavior;

// The spikes of a wall: an enemy that touches its collider is wounded at once, and again every second.
class WallUnit : public engine::Component {
public:
    float damagePerSecond = 10;

private:
    struct Contact {
        engine::Ref<BaseEnemyBehavior> enemy;
        double lastDamageTime = -1;
    };

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    Contact& ContactWith(BaseEnemyBehavior& enemy);

    engine::List<Contact> enemyLastDamageTime;
};
