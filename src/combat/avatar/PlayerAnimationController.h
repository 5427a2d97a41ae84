#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

// The name of each value is the name of a state of the rider's animator.
enum class PlayerAnimationStates { Idle, Run, Attack, HorseIdle, HorseRide, HorseAttack, Death };

namespace TemplateSystems::Controllers::Player {

// Plays the states that an enumeration names.
template <class T>
class CharacterAnimationController : public engine::Component {
public:
    // Taken from its own object when not set.
    engine::Ref<engine::Animator> animator;

    virtual void ChangeAnimationState(T state) = 0;

protected:
    void Wake() override {
        if (!animator) animator = Owner().template Get<engine::Animator>();
        if (!animator) LOG_ERROR("Animator component not found!");
    }
};

// Animates the rider and the horse as the joystick moves them.
class PlayerAnimationController : public CharacterAnimationController<PlayerAnimationStates> {
public:
    // Both are optional.
    engine::Ref<engine::Collider> meshColliderAxe;
    engine::Ref<engine::Animator> horseAnimator;

    bool IsOnHorse() const { return isOnHorse; }
    PlayerAnimationStates State() const { return playerstates; }

    void ChangeAnimationState(PlayerAnimationStates state) override;
    void PlayAttackAnimation();
    void DismountHorse();
    void EnableColliderAxe();
    void DisableColliderAxe();

private:
    static constexpr char HORSE_MOVE_PARAM[] = "IsMoving";
    static constexpr char ON_HORSE_PARAM[] = "IsOnHorse";

    void Start() override;
    void OnEnable() override;

    void OnInputTaken();
    void OnInputDragged();
    void OnInputReleased();
    void SetMounted(bool mounted);
    void Ride();
    void GoIdle();
    void SetHorseMoving(bool moving);

    bool isOnHorse = false;
    PlayerAnimationStates playerstates = PlayerAnimationStates::HorseIdle;
};

}  // namespace TemplateSystems::Controllers::Player
