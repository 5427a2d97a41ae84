#pragma once

#include "base/pipes/SoldierGate.h"
#include "engine/core/Math.h"

namespace TemplateSystems {

class PipeLine;

// The "+N" gate on a pipe piece. A soldier fresh from a house gets N companions, who ride the rest of his way with him.
// N rises with the piece's rarity.
class TriggerSpawner : public SoldierGate {
public:
    engine::Ref<PipeLine> gatePipeLine;

    TriggerSpawner() : SoldierGate(1) {}

    void SetupGate(int multiply);
    // The place of copy number `index`, counted from 1, on a small ring around the soldier.
    engine::Vec3 CalculateSpawnPosition(engine::Vec3 center, int index) const;

private:
    void Start() override;

    bool Admits(const ArmySoldierAI& soldier) const override;
    engine::Routine MultiplySoldier(engine::Ref<ArmySoldierAI> originalSoldier) override;
    void CreateNewSoldier(const ArmySoldierAI& originalSoldier, int index);
    static void MoveNewSoldierOnPath(ArmySoldierAI& copy);
    void LayLabelFlat();
};

}  // namespace TemplateSystems
