#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}
class ArmySoldierAI;

namespace TemplateSystems {

// What the two kinds of gate share: each multiplies a soldier who enters its trigger, once a wave at most.
class SoldierGate : public engine::Component {
public:
    engine::Ref<engine::Label> gateText;
    int multiplyCount;

    bool HasHandled(engine::Ref<ArmySoldierAI> army) const { return spawnedSoldiers.Contains(army); }
    // Forgets a soldier, whose body may come by again as another.
    void RemoveOn(ArmySoldierAI& army);

protected:
    static constexpr float kSecondsBetweenCopies = 0.05f;

    explicit SoldierGate(int defaultCount) : multiplyCount(defaultCount) {}

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    virtual bool Admits(const ArmySoldierAI& /*soldier*/) const { return true; }
    // Stops once the soldier has gone back to the pool, since his body may by then be another soldier's.
    virtual engine::Routine MultiplySoldier(engine::Ref<ArmySoldierAI> originalSoldier) = 0;
    void Remember(ArmySoldierAI& soldier);

private:
    void ForgetAll();

    engine::List<engine::Ref<ArmySoldierAI>> spawnedSoldiers;
};

}  // namespace TemplateSystems
