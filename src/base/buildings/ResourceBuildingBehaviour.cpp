/*
 * Pays out when a build phase starts, and sends coins to the rider as decoration. The whole sum is
 * added at once in GenerateResources, so nothing depends on a coin arriving. The amount follows
 * the level and is refreshed after the base class has set it up or raised it.
 */
#include "base/buildings/ResourceBuildingBehaviour.h"

#include "base/buildings/BuildingManager.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "engine/core/Random.h"
#include "engine/tween/ObjectTweens.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

constexpr float kSecondsBetweenCoins = 0.1f;
constexpr float kCatchHeight = 0.5f;

}  // namespace

void ResourceBuildingBehaviour::Initialize(Shared<BuildingData> config) {
    BaseBuildingBehaviour::Initialize(std::move(config));
    UpdateResourcePerPhase();
    GameManager::Instance()->OnBuildPhaseStart.Add(this, &ResourceBuildingBehaviour::GenerateResources);
}

void ResourceBuildingBehaviour::Upgrade() {
    BaseBuildingBehaviour::Upgrade();
    UpdateResourcePerPhase();
}

void ResourceBuildingBehaviour::GenerateResources() {
    BuildingManager::Instance()->AddResources(resourcePerPhase);

    const auto sendCoin = [this] {
        // The rider is looked up as each coin leaves; without one the coin is simply left out.
        if (const auto rider = GameManager::Instance()->playerController) SpawnSilverCoin(rider->Owner());
    };
    for (int i = 0; i < resourcePerPhase; ++i) {
        // Level 3 sends coins after 0, 0.1 and 0.2 seconds, on unscaled time, so slowing or
        // stopping the game's clock does not hold them back.
        Tweens::DelayedCall(this, static_cast<float>(i) * kSecondsBetweenCoins, sendCoin).SetUnscaled();
    }
}

void ResourceBuildingBehaviour::SpawnSilverCoin(const Object& target) {
    const Vec3 start = Owner().Position() + Random::InsideUnitSphere() * spreadRadius;
    // Over a distance of 5 with the default values this is 0.5 + 5 * 0.2 = 1.5 seconds.
    const float seconds = baseFlyDuration + Distance(start, target.Position()) * distanceMultiplier;
    Object& coin = Instantiate(coinPrefab, {.position = start, .rotation = kNoRotation});
    // Aims at where the rider is now; the coin does not follow later movement.
    Tweens::Jump(coin, target.Position() + kUp * kCatchHeight, jumpPower, numJumps, seconds)
        .SetEase(Ease::InQuad)
        .OnComplete([&coin] { coin.Destroy(); });
}
