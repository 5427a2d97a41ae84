/*
 * Starts one multiplying routine for a soldier who enters and remembers him, so that he is not
 * multiplied again until he is out of action or a new build phase starts.
 */
#include "base/pipes/SoldierGate.h"

#include <utility>

#include "combat/troops/ArmySoldierAI.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "framework/Tags.h"
#include "run/GameManager.h"

using namespace engine;

namespace TemplateSystems {

void SoldierGate::Start() {
    GameManager::Instance()->OnBuildPhaseStart.Add(this, &SoldierGate::ForgetAll);
}

void SoldierGate::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(Tags::Player)) return;
    const Ref<ArmySoldierAI> soldier = other.Owner().Get<ArmySoldierAI>();
    if (!soldier || !Admits(*soldier) || HasHandled(soldier)) return;
    // Before the routine starts, so that entering again while it runs has no effect.
    Remember(*soldier);
    StartRoutine(MultiplySoldier(soldier));
}

void SoldierGate::Remember(ArmySoldierAI& soldier) {
    spawnedSoldiers.Add(soldier);
    soldier.onOutOfAction.Add(this, &SoldierGate::RemoveOn);
}

void SoldierGate::RemoveOn(ArmySoldierAI& army) {
    if (spawnedSoldiers.Remove(army)) army.onOutOfAction.Remove(this);
}

void SoldierGate::ForgetAll() {
    // The list is emptied before the loop, which walks over the old entries.
    for (const Ref<ArmySoldierAI>& soldier : std::exchange(spawnedSoldiers, {})) {
        if (soldier) soldier->onOutOfAction.Remove(this);
    }
}

}  // namespace TemplateSystems
