#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Static.h"
#include "engine/scene/Prefab.h"
#include "framework/tween/TweenCase.h"

namespace Corvex {

class Pool;

// Plays rings that spread over the ground while their colour runs through a gradient.
class RingEffectController {
public:
    bool isActive = false;
    // Its root carries a MeshRenderer.
    engine::Prefab ringEffectPrefab;
    engine::Gradient defaultGradient;

    void Initialise() const;

    // Null unless an active controller has been initialised.
    static QuarnTween::TweenCase::Handle SpawnEffect(engine::Vec3 position, float targetSize, float time,
                                                     QuarnTween::Ease::Type easing);
    static QuarnTween::TweenCase::Handle SpawnEffect(engine::Vec3 position, const engine::Gradient& gradient,
                                                     float targetSize, float time, QuarnTween::Ease::Type easing);

private:
    static inline engine::Static<engine::Shared<Pool>> ringEffectPool;
    static inline engine::Static<engine::Gradient> gradientInUse;
};

}  // namespace Corvex
