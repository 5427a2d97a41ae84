#pragma once

namespace engine {

// The shapes of progress over time. Each family comes as in, out and in-out, in that order.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Spring,
};
// clang-format on

// Swings the back eases a tenth past their end.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The progress at time `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
