#pragma once

#include "engine/core/Math.h"

// Points on Bezier curves, for t from 0 to 1.
namespace Bezier {

inline engine::Vec3 EvaluateQuadratic(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, float t) {
    return engine::Lerp(engine::Lerp(a, b, t), engine::Lerp(b, c, t), t);
}

inline engine::Vec3 EvaluateCubic(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, float t) {
    return engine::Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

// The true length lies between the chord and the way along the control points; this is their mean.
inline float AproximateLength(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d) {
    return (engine::Distance(a, d) + engine::Distance(a, b) + engine::Distance(b, c) + engine::Distance(c, d)) / 2;
}

}  // namespace Bezier
