#pragma once

#include "base/pipes/SoldierGate.h"
#include "engine/core/Math.h"

namespace TemplateSystems {

// An "xN" gate on the field. Any soldier who runs through it becomes N.
class MutilpleGate : public SoldierGate {
public:
    MutilpleGate() : SoldierGate(2) {}

    void SetupGate(int multiply);

private:
    void Start() override;

    engine::Routine MultiplySoldier(engine::Ref<ArmySoldierAI> originalSoldier) override;
    void CreateNewSoldier(const ArmySoldierAI& originalSoldier, engine::Quat rotation);
};

}  // namespace TemplateSystems
