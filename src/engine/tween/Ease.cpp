#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

// A ball dropped at 0 that lands at 1, each bounce a quarter as high as the one before.
float Bounce(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float EaseIn(Ease family, float t, float overshoot) {
    switch (family) {
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::InBack:
            return t * t * ((overshoot + 1) * t - overshoot);
        default:
            return 1 - Bounce(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    if (ease == Ease::Spring) return 1 - (1 - t) * std::exp(-4 * t) * std::cos(t * 3.5f * kPi);

    // Out is in run backwards, and in-out is the two at half size.
    const int variant = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EaseIn(family, t, overshoot);
    if (variant == 1) return 1 - EaseIn(family, 1 - t, overshoot);
    const float halfOvershoot = overshoot * 1.525f;  // keeps the swing the same at half size
    return t < 0.5f ? EaseIn(family, 2 * t, halfOvershoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, halfOvershoot) / 2;
}

}  // namespace engine
