/*
 * Plays a coin's way from a drop in the world to the counter on the HUD. SpawnCoinsAtPosition
 * starts the DropAndFly routine, which hands the coin to Fly; on arrival OnCoinCollected adds the
 * gold, pulses the icon and plays the particles. The amount travels along with the coin as an
 * argument, so several coins can be under way at once.
 */
#include "framework/effects/EffectCollectCoin.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

constexpr float kRestingHeight = 0.1f;
constexpr float kDropSeconds = 0.5f;
// How far in front of the camera a counter on the screen is taken to be.
constexpr float kCounterDistance = 10;
constexpr float kIconPulse = 1.3f;
constexpr float kZeroScaleSquared = 1e-10f;

}  // namespace

void EffectCollectCoin::Wake() {
    if (coinUIIcon || !coinUITarget) return;
    coinUIIcon = coinUITarget->GetInChildren<Image>();
    if (!coinUIIcon) LOG_WARNING("[EffectCollectCoin] Could not find coin UI icon");
}

void EffectCollectCoin::SpawnCoinsAtPosition(Vec3 enemyPosition, int goldAmount) {
    if (!coinPrefab) {
        LOG_WARNING("[EffectCollectCoin] The coin template is not assigned");
        return;
    }
    // Flattening the random offset scatters coins sideways only, at most dropRadius from the given
    // position.
    const Vec3 position = enemyPosition + Flat(Random::InsideUnitSphere()) * dropRadius;
    StartRoutine(DropAndFly(Instantiate(coinPrefab, {.position = position, .rotation = kNoRotation}), goldAmount));
}

Routine EffectCollectCoin::DropAndFly(Ref<Object> coin, int goldAmount) {
    Tweens::MoveY(*coin, kRestingHeight, kDropSeconds).SetEase(Ease::OutBounce);
    Tweens::Rotate(*coin, {0, 360, 0}, kDropSeconds, Turn::Full);
    // Counted from the spawn, not from the landing: with the default of 1 second, the coin bounces
    // for half a second and then lies still for the other half.
    co_await Seconds{groundTime};
    if (coinUITarget) Fly(*coin, goldAmount);
}

void EffectCollectCoin::Fly(Object& coin, int goldAmount) {
    const Vec3 end = CounterPosition();
    // The midpoint is raised to make an arc: from (0, 0, 0) to (4, 2, 0) with a flyHeight of 3,
    // the coin passes through (2, 4, 0). The end is worked out once, so a camera that moves during
    // the flight doesn't bend the path.
    const Vec3 middle = (coin.Position() + end) / 2.0f + kUp * flyHeight;
    Sequence(coin)
        .Append(Tweens::Move(coin, middle, flyDuration / 2))
        .Append(Tweens::Move(coin, end, flyDuration / 2).SetEase(Ease::InQuad))
        .SetOwner(this)
        .OnComplete([this, &coin, goldAmount] {
            coin.Destroy();
            OnCoinCollected(goldAmount);
        });
    // Spin and shrink run beside the sequence for the same flyDuration, so the coin has shrunk to
    // nothing just as it arrives.
    Tweens::Rotate(coin, {0, 720, 0}, flyDuration, Turn::Full).SetEase(Ease::InOutQuad);
    Tweens::Scale(coin, 0.0f, flyDuration).SetEase(Ease::InBack);
}

Vec3 EffectCollectCoin::CounterPosition() const {
    const Vec3 position = coinUITarget->Position();
    // On a screen-space canvas the target's x and y are screen coordinates and must be projected
    // into the world the coin flies through. Otherwise its position is used as it is.
    if (!uiCanvas || !uiCanvas->IsScreenSpace()) return position;
    return Camera::Main()->ScreenToWorldPoint({position.x, position.y, kCounterDistance});
}

void EffectCollectCoin::OnCoinCollected(int amount) {
    if (const Ref<GameManager> game = GameManager::Instance()) game->AddGold(amount);
    ShakeIcon();
    if (coinCollectEffect) coinCollectEffect->Play();
}

void EffectCollectCoin::ShakeIcon() {
    if (!coinUIIcon) {
        LOG_WARNING("[EffectCollectCoin] coinUIIcon is null in CoinCollectUIEffect");
        return;
    }
    // A coin that arrives during a pulse doesn't start another. Its gold is already added by then.
    if (std::exchange(isCoinUIAnimating, true)) return;

    Object& icon = coinUIIcon->Owner();
    // The pose is recorded only once, so that a later pulse can't mistake a half-finished
    // animation for the resting state.
    if (!iconAtRest) iconAtRest = Pose{icon.LocalPosition(), icon.LocalScale(), icon.LocalRotation()};
    Pose rest = *iconAtRest;
    Tweens::Kill(icon);
    icon.SetActive(true);
    icon.SetLocalScale(rest.scale);
    icon.SetLocalRotation(rest.rotation);
    // Multiplying a scale of nearly zero would leave the icon invisible throughout the pulse.
    if (SqrLength(rest.scale) < kZeroScaleSquared) {
        LOG_WARNING("[EffectCollectCoin] Original scale was zero, using Vector3.one as fallback");
        rest.scale = kOne;
    }

    // With the default 0.3 seconds, the icon grows for 0.15 and shrinks for 0.15, while the shake
    // spans both halves.
    const float half = uiShakeDuration / 2;
    const ShakeSettings shake{.strength = Vec3(uiShakeStrength), .vibrato = ToInt(uiShakeVibrato), .fadeOut = false};
    Sequence(this)
        .Append(Tweens::ShakePosition(icon, uiShakeDuration, shake))
        .Join(Tweens::Scale(icon, rest.scale * kIconPulse, half).SetEase(Ease::OutBack))
        .Insert(half, Tweens::Scale(icon, rest.scale, half).SetEase(Ease::InBack))
        .SetOwner(icon)
        .OnComplete([this, &icon, rest] {
            // The shake doesn't fade out, so the exact pose is put back here before the next pulse
            // is let in.
            icon.SetLocalPosition(rest.position);
            icon.SetLocalScale(rest.scale);
            icon.SetLocalRotation(rest.rotation);
            isCoinUIAnimating = false;
        });
}
