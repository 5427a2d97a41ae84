#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace TemplateSystems::Controllers::Player {
class PlayerAttackController;
}

class PlayerHeroEntity;

// The avatar's life. It loses health outside the safe zone and regains it inside between waves, and when it falls it
// walks as a ghost until it comes back at its spawn point.
class OstrelPlayerController : public engine::Component {
public:
    // Taken from its own object when not set.
    engine::Ref<::PlayerHeroEntity> playerHeroEntity;
    engine::Ref<TemplateSystems::Controllers::Player::PlayerAttackController> playerAttackController;
    // Left at zero, it becomes the place where the avatar starts.
    engine::Vec3 spawnPoint{0};
    float respawnDelay = 2;
    engine::Ref<engine::Object> playerObject;
    engine::Ref<engine::Object> horseObject;
    engine::Ref<engine::Object> ghostObject;
    // Lost each second outside the zone.
    float damageAmount = 10;
    // Regained each second inside it: per cent of the hero's health, and what that comes to.
    float addpercentHealthAmount = 10;
    float addHealthAmount = 10;

    engine::Ref<::PlayerHeroEntity> PlayerHeroEntity() const { return playerHeroEntity; }
    void SetPlayerHeroEntity(engine::Ref<::PlayerHeroEntity> entity) { playerHeroEntity = entity; }
    void SetSpawnPoint(engine::Vec3 point) { spawnPoint = point; }

    // Takes health and damage from the saved hero.
    void InitPlayer();
    // What each level begins with: the saved hero, alive at the spawn point and free to move.
    void EnterLevel();
    // Takes the avatar and its aim ring off the field, which the menu fills with a scene of its own.
    void LeaveLevel();
    void CheckSafeZoneDamage();

    void ShowGhost();
    void RespawnPlayer(bool isDelay);
    engine::Routine RespawnWithDelay();
    void RespawnImmediate();

private:
    void Start() override;
    void ShowAsGhost(bool ghost);
};
