#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"
#include "framework/Singletons.h"

namespace engine {
class Canvas;
class Image;
class ParticleSystem;
}  // namespace engine

// Drops a coin where a zombie died and flies it to the HUD's counter. Its gold counts only when it arrives.
class EffectCollectCoin : public SingletonMono<EffectCollectCoin> {
public:
    engine::Prefab coinPrefab;
    float dropRadius = 0.7f;
    float groundTime = 1;
    float flyDuration = 0.8f;
    float flyHeight = 3;
    engine::Ref<engine::Object> coinUITarget;
    // When not set, the first image on or below the target.
    engine::Ref<engine::Image> coinUIIcon;
    engine::Ref<engine::Canvas> uiCanvas;
    engine::Ref<engine::ParticleSystem> coinCollectEffect;
    float uiShakeDuration = 0.3f;
    float uiShakeStrength = 10;
    float uiShakeVibrato = 1;

    // One coin, whatever the amount.
    void SpawnCoinsAtPosition(engine::Vec3 enemyPosition, int goldAmount);
    void OnCoinCollected(int amount);

private:
    struct Pose {
        engine::Vec3 position;
        engine::Vec3 scale;
        engine::Quat rotation;
    };

    void Wake() override;

    engine::Routine DropAndFly(engine::Ref<engine::Object> coin, int goldAmount);
    void Fly(engine::Object& coin, int goldAmount);
    engine::Vec3 CounterPosition() const;
    void ShakeIcon();

    // Taken at the first reaction, when the layout has settled.
    std::optional<Pose> iconAtRest;
    bool isCoinUIAnimating = false;
};
