/*
 * Each physics step picks one act for the avatar: walk, turn to the target or stand still. The
 * input signals leave a flag and a direction behind, and the step reads both. Walking needs
 * permission to play, a finger down and a real deflection, and it comes before the target. Start
 * has to run before the first step, because it stores the base speed that every step scales.
 */
#include "combat/avatar/PlayerMovementController.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "framework/input/InputSignals.h"
#include "run/GameManager.h"

using namespace engine;

namespace TemplateSystems::Controllers::Player {
namespace {

// Compared with a squared length, so it stands for a deflection of 0.00001.
constexpr float kSmallestSqrDeflection = 1e-10f;

// A straight blend the short way round. Unlike Slerp it starts a wide turn gently.
Quat Blend(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same rotation. Flipping the sign when the dot product
    // is negative keeps the blend from going the long way round.
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, share));
}

}  // namespace

void PlayerMovementController::Start() {
    baseSpeedFactor = speedFactor;
    const Ref<InputSignals> signals = InputSignals::Instance();
    if (!signals) return;
    signals->onJoystickDragged.Add(this, [this](const Keys::IdleInputParams& input) {
        if (!GameManager::IsPaused()) UpdateIdleInputValue(input);
    });
    signals->onInputTaken.Add(this, &PlayerMovementController::ActivateMovement);
    signals->onInputReleased.Add(this, [this] {
        // The flag drops even during a pause, so the avatar does not walk on by itself afterwards.
        _isReadyToMove = false;
        if (!GameManager::IsPaused()) rigidBody->Stop();
    });
}

void PlayerMovementController::SetTarget(Ref<Object> target) {
    _target = target;
    // A new target cancels the current walk until the next drag arrives. Clearing the target
    // leaves the direction alone.
    if (target) _movementDirection = kZero;
}

void PlayerMovementController::DeactivateMovement() {
    _isReadyToMove = false;
    rigidBody->Stop();
}

void PlayerMovementController::UpdateIdleInputValue(const Keys::IdleInputParams& input) {
    _movementDirection = input.JoystickMovement;
}

void PlayerMovementController::FixedStep() {
    if (GameManager::IsPaused()) return;
    if (!_isReadyToPlay) {
        rigidBody->Stop();
        return;
    }
    const Ref<GameManager> game = GameManager::Instance();
    // Worked out from the stored base each step, so the factor never compounds: a base of 3 with a
    // swift of 0.5 gives 4.5 every time.
    speedFactor = baseSpeedFactor * (game ? 1 + game->swift : 1);

    if (_isReadyToMove && SqrLength(_movementDirection) >= kSmallestSqrDeflection) {
        Move();
    } else if (_target) {
        TurnTowards(Flat(_target->Position() - rigidBody->Position()), combatRotationSpeed);
    } else {
        rigidBody->Stop();
    }
}

void PlayerMovementController::Move() {
    const Vec3 next = rigidBody->Position() + Flat(_movementDirection) * (speedFactor * Time::Delta());
    rigidBody->MovePosition(ClampLength(next, movementRadius));
    TurnTowards(_movementDirection, movementRotationSpeed);
    OnMovementHandle.Raise();
}

void PlayerMovementController::TurnTowards(Vec3 direction, float rate) {
    // A zero direction has no heading, as when the target is straight above the avatar, so the old
    // rotation stays.
    if (Normalized(direction) == kZero) return;
    rigidBody->MoveRotation(Blend(rigidBody->Rotation(), LookRotation(direction), Time::Delta() * rate));
}

void PlayerMovementController::MovementReset() {
    DeactivateMovement();
    _isReadyToPlay = false;
    _target = nullptr;
    Owner().SetPosition(kZero);
    Owner().SetRotation(kNoRotation);
}

void PlayerMovementController::OnReset() {
    Tweens::KillAllOn(Owner());
}

}  // namespace TemplateSystems::Controllers::Player
