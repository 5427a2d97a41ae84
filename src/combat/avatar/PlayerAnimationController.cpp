/*
 * Turns joystick signals, attacks and mounting into animator states. Taking the stick starts a
 * ride or a run, releasing it goes back to idle, and isOnHorse picks the mounted or the foot
 * variant. Start mounts the avatar, and DismountHorse sets it on foot. The last state asked for is
 * kept in playerstates, which lets GoIdle skip a repeat.
 */
#include "combat/avatar/PlayerAnimationController.h"

#include "engine/core/EnumName.h"
#include "engine/physics/Collider.h"
#include "framework/input/InputSignals.h"
#include "run/GameManager.h"

using namespace engine;

namespace TemplateSystems::Controllers::Player {

void PlayerAnimationController::Start() {
    if (const Ref<InputSignals> signals = InputSignals::Instance()) {
        signals->onJoystickDragged.Add(this, &PlayerAnimationController::OnInputDragged);
        signals->onInputTaken.Add(this, &PlayerAnimationController::OnInputTaken);
        signals->onInputReleased.Add(this, &PlayerAnimationController::OnInputReleased);
    }
    SetMounted(true);
    ChangeAnimationState(PlayerAnimationStates::HorseIdle);
}

// An animator forgets everything while it is off, as it is during each respawn.
void PlayerAnimationController::OnEnable() {
    // Until Start has mounted the avatar, and after a dismount, there is no mounted state to
    // restore.
    if (!isOnHorse) return;
    SetMounted(true);
    ChangeAnimationState(PlayerAnimationStates::HorseIdle);
}

void PlayerAnimationController::ChangeAnimationState(PlayerAnimationStates state) {
    playerstates = state;
    // The animator is asked for the value's own name, so HorseRide plays "HorseRide" and renaming
    // a value breaks its animation.
    if (animator) animator->Play(EnumName(state));
}

void PlayerAnimationController::PlayAttackAnimation() {
    ChangeAnimationState(isOnHorse ? PlayerAnimationStates::HorseAttack : PlayerAnimationStates::Attack);
}

void PlayerAnimationController::OnInputTaken() {
    if (GameManager::IsPaused()) {
        GoIdle();
    } else if (isOnHorse) {
        Ride();
    } else {
        ChangeAnimationState(PlayerAnimationStates::Run);
    }
}

// On foot a drag changes nothing, and the run begun by OnInputTaken goes on. Mounted, each drag
// asks for the ride again, which also brings it back after an attack.
void PlayerAnimationController::OnInputDragged() {
    if (GameManager::IsPaused()) {
        GoIdle();
    } else if (isOnHorse) {
        Ride();
    }
}

void PlayerAnimationController::OnInputReleased() {
    if (GameManager::IsPaused() || isOnHorse) {
        GoIdle();
    } else {
        ChangeAnimationState(PlayerAnimationStates::Idle);
    }
}

void PlayerAnimationController::Ride() {
    ChangeAnimationState(PlayerAnimationStates::HorseRide);
    SetHorseMoving(true);
}

void PlayerAnimationController::GoIdle() {
    // Drags during a pause keep coming here, and without this test each would play the idle state
    // again.
    if (playerstates == PlayerAnimationStates::HorseIdle) return;
    ChangeAnimationState(PlayerAnimationStates::HorseIdle);
    SetHorseMoving(false);
}

void PlayerAnimationController::DismountHorse() {
    SetMounted(false);
    // The horse is stopped while its animator is still referenced, since SetHorseMoving does
    // nothing once that is null.
    SetHorseMoving(false);
    horseAnimator = nullptr;
    ChangeAnimationState(PlayerAnimationStates::Idle);
}

void PlayerAnimationController::SetMounted(bool mounted) {
    isOnHorse = mounted;
    if (animator) animator->SetBool(ON_HORSE_PARAM, mounted);
}

void PlayerAnimationController::SetHorseMoving(bool moving) {
    if (horseAnimator) horseAnimator->SetBool(HORSE_MOVE_PARAM, moving);
}

void PlayerAnimationController::EnableColliderAxe() {
    if (meshColliderAxe) meshColliderAxe->SetEnabled(true);
}

void PlayerAnimationController::DisableColliderAxe() {
    if (meshColliderAxe) meshColliderAxe->SetEnabled(false);
}

}  // namespace TemplateSystems::Controllers::Player
