/*
 * Turns a tween's progress into eased progress, from built-in formulas or from named curves.
 * Interpolate derives the out and in-out forms from a table of in curves, and GetFunction wraps it
 * for one type. Initialise has to run before a custom curve is looked up, because the lookup
 * searches the settings it stores.
 */
#include "framework/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Static.h"
#include "framework/NameHash.h"

using engine::kPi;

namespace Corvex::QuarnTween {
namespace {

engine::Static<EasingSettings> customEasings;

// Four parabolas that reach 1 where they meet, at 4/11, 8/11 and 9/10, and again at 1, so the
// joins have no jump.
float BounceOut(float p) {
    if (p < 4 / 11.0f) return 121 * p * p / 16;
    if (p < 8 / 11.0f) return 363 / 40.0f * p * p - 99 / 10.0f * p + 17 / 5.0f;
    if (p < 9 / 10.0f) return 4356 / 361.0f * p * p - 35442 / 1805.0f * p + 16061 / 1805.0f;
    return 54 / 5.0f * p * p - 513 / 25.0f * p + 268 / 25.0f;
}

// After Linear the types come in families of three. This is each family's "in" curve; the others are its mirror images.
constexpr int kFamilySize = 3;
// Must keep the order of the families in Type, because Interpolate picks a curve by position.
constexpr std::array<float (*)(float), 10> kInCurves{
    [](float p) { return p * p; },
    [](float p) { return p * p * p; },
    [](float p) { return p * p * p * p; },
    [](float p) { return p * p * p * p * p; },
    [](float p) { return 1 - std::cos(p * kPi / 2); },
    [](float p) { return 1 - std::sqrt(1 - p * p); },
    [](float p) { return p == 0 ? 0 : std::exp2(10 * (p - 1)); },
    [](float p) { return std::sin(13 * kPi / 2 * p) * std::exp2(10 * (p - 1)); },
    [](float p) { return p * p * p - p * std::sin(p * kPi); },
    [](float p) { return 1 - BounceOut(1 - p); },
};

}  // namespace

void Ease::Initialise(EasingSettings settings) {
    for (CustomEasingFunction& custom : settings.customEasingFunctions) {
        const auto& keys = custom.easingCurve.Keys();
        // The last key's time is the curve's length: with 2, a progress of 0.5 is read at time 1.
        custom.totalEasingTime = keys.empty() ? 0 : keys.back().time;
    }
    *customEasings = std::move(settings);
}

float Ease::Interpolate(float p, Type type) {
    if (type == Type::Linear || p <= 0 || p >= 1) return engine::Clamp01(p);
    // CubicOut is 5, so index 4: family 1 is cubic and remainder 1 is out. Halfway, that gives 1 -
    // 0.125 = 0.875.
    const int index = static_cast<int>(type) - 1;
    const auto in = kInCurves.at(index / kFamilySize);
    switch (index % kFamilySize) {
        case 0:
            return in(p);
        case 1:
            return 1 - in(1 - p);
        default:
            return p < 0.5f ? in(2 * p) / 2 : 1 - in(2 - 2 * p) / 2;
    }
}

EasingFunction Ease::GetFunction(Type type) {
    return [type](float p) { return Interpolate(p, type); };
}

EasingFunction Ease::GetCustomEasingFunction(std::string_view name) {
    return GetCustomEasingFunction(NameHash(name));
}

EasingFunction Ease::GetCustomEasingFunction(int hash) {
    for (const CustomEasingFunction& custom : customEasings->customEasingFunctions) {
        // The function keeps its own copy of the curve, so a later Initialise does not change it.
        if (NameHash(custom.name) == hash) return std::bind_front(&CustomEasingFunction::Interpolate, custom);
    }
    return nullptr;
}

}  // namespace Corvex::QuarnTween
