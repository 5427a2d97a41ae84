/*
 * Plays each ring as a tween on a pooled object. Initialise fills the shared pool and the default
 * gradient, which SpawnEffect draws on. A spawn takes a ring, hands it to a RingEffectCase and
 * returns the started tween. The case sets size and colour from its eased progress, and switches
 * the ring off on completion.
 */
#include "framework/effects/RingEffectController.h"

#include "engine/render/MeshRenderer.h"
#include "framework/pools/Pool.h"
#include "framework/tween/TweenCases.h"

using namespace engine;
using namespace Corvex::QuarnTween;

namespace Corvex {
namespace {

// Grows one ring, and frees it for its pool at the end.
class RingEffectCase : public TweenCaseTargeted {
public:
    RingEffectCase(Object& ring, float size, Gradient gradient)
        : TweenCaseTargeted(&ring),
          ringMeshRenderer(ring.Get<MeshRenderer>()),
          targetSize(size),
          targetGradient(std::move(gradient)) {}

private:
    void Invoke(float) override { Show(EasedState()); }
    // Shows the full size and the gradient's end before switching off, wherever the last step had
    // left the ring.
    void DefaultComplete() override {
        Show(1);
        ringMeshRenderer->Owner().SetActive(false);
    }

    // One progress drives both: with a target size of 4 and progress 0.5, the scale is 2 and the
    // colour is the gradient's at 0.5.
    void Show(float progress) {
        ringMeshRenderer->Owner().SetLocalScale(targetSize * progress);
        ringMeshRenderer->propertyBlock.SetFloat("_Scale", targetSize * progress);
        ringMeshRenderer->propertyBlock.SetColor("_Color", targetGradient.Evaluate(progress));
    }

    Ref<MeshRenderer> ringMeshRenderer;
    float targetSize;
    // Its own copy, so a ring keeps its colours if the caller's gradient changes or goes away.
    Gradient targetGradient;
};

}  // namespace

void RingEffectController::Initialise() const {
    if (!isActive) return;
    *ringEffectPool = MakeGrowingPool(ringEffectPrefab, 1);
    *gradientInUse = defaultGradient;
}

TweenCase::Handle RingEffectController::SpawnEffect(Vec3 position, float targetSize, float time,
                                                    QuarnTween::Ease::Type easing) {
    return SpawnEffect(position, *gradientInUse, targetSize, time, easing);
}

TweenCase::Handle RingEffectController::SpawnEffect(Vec3 position, const Gradient& gradient, float targetSize,
                                                    float time, QuarnTween::Ease::Type easing) {
    if (!*ringEffectPool) return nullptr;
    // Starts at scale 0, so a reused ring is not seen at its former size before the first step.
    Object& ring = *(*ringEffectPool)->GetPooledObject(PooledObjectSettings().SetPosition(position).SetLocalScale(0));
    return StartCase<RingEffectCase>(time, ring, targetSize, gradient)->SetEasing(easing);
}

}  // namespace Corvex
