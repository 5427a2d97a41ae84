#include "base/pipes/TriggerSpawner.h"

#include <cmath>

#include "base/pipes/PipeLine.h"
#include "combat/troops/ArmySoldierAI.h"
#include "combat/troops/ArmySoldierBehavior.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/sound/Audio_Manager.h"
#include "run/GameManager.h"

using namespace engine;

namespace TemplateSystems {
namespace {

// Lets the soldier get clear of the gate first.
constexpr float kFirstCopyDelay = 0.1f;
constexpr float kRingRadius = 0.1f;
constexpr float kRidingSizeDelay = 0.1f;

}  // namespace

void TriggerSpawner::Start() {
    SoldierGate::Start();
    // From the piece's own number, not from one: a piece raised before its gate first ran would show "+1" and give
    // too few.
    SetupGate(gatePipeLine ? gatePipeLine->RarityIndex() + 1 : 1);
    if (!gatePipeLine) return;
    gatePipeLine->OnRarityChanged.Add(this, [this] { SetupGate(gatePipeLine->RarityIndex() + 1); });
    gatePipeLine->OnPlace.Add(this, &TriggerSpawner::LayLabelFlat);
    LayLabelFlat();
}

void TriggerSpawner::LayLabelFlat() {
    if (gateText) LayFlat(gateText->Owner());
}

void TriggerSpawner::SetupGate(int multiply) {
    multiplyCount = multiply;
    if (!gateText) return;
    gateText->SetText("+" + ToText(multiply));
    gateText->Owner().SetActive(multiply > 0);
}

bool TriggerSpawner::Admits(const ArmySoldierAI& soldier) const {
    return soldier.IsSpawnByTroop();
}

Routine TriggerSpawner::MultiplySoldier(Ref<ArmySoldierAI> originalSoldier) {
    const int life = originalSoldier->Life();
    co_await Seconds{kFirstCopyDelay};
    for (int index = 1; index <= multiplyCount; ++index) {
        if (!originalSoldier || originalSoldier->Life() != life) co_return;
        CreateNewSoldier(*originalSoldier, index);
        co_await Seconds{kSecondsBetweenCopies};
    }
}

Vec3 TriggerSpawner::CalculateSpawnPosition(Vec3 center, int index) const {
    const float angle = 2 * kPi / multiplyCount * (index - 1);
    return center + kRingRadius * Vec3(std::cos(angle), 0, std::sin(angle));
}

void TriggerSpawner::CreateNewSoldier(const ArmySoldierAI& originalSoldier, int index) {
    if (GameManager::Instance()->CurrentPhase() != GamePhase::CombatPhase) return;

    const Object& body = originalSoldier.Owner();
    const Ref<ArmySoldierAI> copy = originalSoldier.ArmySoldierBehavior()->RecruitTwin(
        CalculateSpawnPosition(body.Position(), index), body.Rotation());
    if (!copy) return;

    // He rides the pipes at half size, as he comes from the pool, and is put so again once clear of the gate.
    copy->CallAfter(kRidingSizeDelay, [copy] { copy->Owner().SetLocalScale(ArmySoldierBehavior::kRidingScale); });
    copy->SetPointEnd(originalSoldier.PointEnd());
    if (originalSoldier.GetSoldierPath().empty()) return;
    copy->SetSoldierPath(originalSoldier.GetSoldierPath());
    MoveNewSoldierOnPath(*copy);
}

void TriggerSpawner::MoveNewSoldierOnPath(ArmySoldierAI& copy) {
    copy.Ride(copy.GetSoldierPath(), [&copy] {
        copy.OnJumpToBattle();
        Audio_Manager::instance()->play("Fly");
    });
}

}  // namespace TemplateSystems
