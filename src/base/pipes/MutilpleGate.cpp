/*
 * Adds copies of a soldier one by one from a coroutine, so the original and the game phase can
 * change between two copies. MultiplySoldier therefore checks the soldier before each copy, and
 * CreateNewSoldier checks the phase and looks for ground at the soldier's current position.
 */
#include "base/pipes/MutilpleGate.h"

#include "combat/troops/ArmySoldierAI.h"
#include "combat/troops/ArmySoldierBehavior.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "run/GameManager.h"

using namespace engine;

namespace TemplateSystems {
namespace {

constexpr float kGroundSearchRadius = 5;
constexpr float kHopLength = 0.5f;
constexpr float kHopHeight = 2;
constexpr float kHopSeconds = 0.3f;

}  // namespace

void MutilpleGate::Start() {
    SoldierGate::Start();
    // Passes the stored count back in, so a number set earlier through SetupGate is kept and
    // shown.
    SetupGate(multiplyCount);
}

void MutilpleGate::SetupGate(int multiply) {
    multiplyCount = multiply;
    if (gateText) gateText->SetText("x" + ToText(multiply));
}

Routine MutilpleGate::MultiplySoldier(Ref<ArmySoldierAI> originalSoldier) {
    const int life = originalSoldier->Life();
    const Quat rotation = originalSoldier->Owner().Rotation();
    // Starts at 1 because the original counts as one of the N: with x3 the loop runs for 1 and 2
    // and makes two copies.
    for (int soldiers = 1; soldiers < multiplyCount; ++soldiers) {
        // The wait below lets the game move on. If the soldier is gone or its Life() has changed
        // since the start, the remaining copies are dropped.
        if (!originalSoldier || originalSoldier->Life() != life) co_return;
        CreateNewSoldier(*originalSoldier, rotation);
        co_await Seconds{kSecondsBetweenCopies};
    }
}

void MutilpleGate::CreateNewSoldier(const ArmySoldierAI& originalSoldier, Quat rotation) {
    // A copy that falls due after the build phase has begun is not made.
    if (GameManager::Instance()->CurrentPhase() == GamePhase::BuildPhase) return;

    const std::optional<Vec3> ground =
        Navigation::SamplePosition(originalSoldier.Owner().Position(), kGroundSearchRadius);
    if (!ground) {
        LOG_WARNING("Failed to find a valid NavMesh position for soldier spawn.");
        return;
    }
    const Ref<ArmySoldierAI> copy = originalSoldier.ArmySoldierBehavior()->RecruitTwin(*ground, rotation);
    if (!copy) return;

    // It stands inside this gate, which must not multiply it again.
    Remember(*copy);
    copy->StartJumpToPosition(*ground + kForward * kHopLength, kHopHeight, kHopSeconds);
    copy->GrowToFullSize(kHopSeconds);
}

}  // namespace TemplateSystems
