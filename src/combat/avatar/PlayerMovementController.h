#pragma once

#include "combat/avatar/PlayerData.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
}

namespace TemplateSystems::Keys {
struct IdleInputParams;
}

namespace TemplateSystems::Controllers::Player {

// Walks the avatar by the joystick within a circle around the origin, and turns it to its target while it stands.
class PlayerMovementController : public engine::Component {
public:
    // After every step it walks.
    engine::Event<> OnMovementHandle;
    // Units a second at full deflection. The run's swift factor raises it.
    float speedFactor = 3;
    float movementRadius = 15;
    float movementRotationSpeed = 10;
    float combatRotationSpeed = 15;
    engine::Ref<engine::Body> rigidBody;

    // The enemy to face.
    engine::Ref<engine::Object> Target() const { return _target; }
    void SetTarget(engine::Ref<engine::Object> target);

    // Whether a finger is down.
    bool IsReadyToMove() const { return _isReadyToMove; }
    void ActivateMovement() { _isReadyToMove = true; }
    void DeactivateMovement();
    // Allows or forbids all movement.
    void IsReadyToPlay(bool ready) { _isReadyToPlay = ready; }
    void UpdateIdleInputValue(const Keys::IdleInputParams& input);
    void SetMovementData(const PlayerMovementData& data) { _playerMovementData = data; }

    void MovementReset();
    // Stops every tween on the avatar, and only those: stopping the whole game's would leave screens and effects
    // frozen halfway.
    void OnReset();

private:
    void Start() override;
    void FixedStep() override;

    void Move();
    void TurnTowards(engine::Vec3 direction, float rate);

    float baseSpeedFactor = 0;
    engine::Ref<engine::Object> _target;
    PlayerMovementData _playerMovementData;
    bool _isReadyToMove = false;
    bool _isReadyToPlay = false;
    engine::Vec3 _movementDirection{0};
};

}  // namespace TemplateSystems::Controllers::Player
