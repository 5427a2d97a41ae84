#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Curve.h"
#include "engine/core/List.h"

namespace Corvex::QuarnTween {

// Maps progress from 0 to 1 onto the share of the way that has been covered.
using EasingFunction = std::function<float(float)>;

// A drawn easing curve with a name. Its whole length is stretched over the tween.
struct CustomEasingFunction {
    std::string name{};
    engine::Curve easingCurve{};
    float totalEasingTime = 0;

    float Interpolate(float p) const { return easingCurve.Evaluate(p * totalEasingTime); }
};

struct EasingSettings {
    engine::List<CustomEasingFunction> customEasingFunctions{};
};

// The easing curves of the tween cases.
class Ease {
public:
    // clang-format off
    enum class Type {
        Linear,
        QuadIn, QuadOut, QuadOutIn,
        CubicIn, CubicOut, CubicInOut,
        QuartIn, QuartOut, QuartInOut,
        QuintIn, QuintOut, QuintInOut,
        SineIn, SineOut, SineInOut,
        CircIn, CircOut, CircInOut,
        ExpoIn, ExpoOut, ExpoInOut,
        ElasticIn, ElasticOut, ElastinInOut,
        BackIn, BackOut, BackInOut,
        BounceIn, BounceOut, BounceInOut,
    };
    // clang-format on

    static void Initialise(EasingSettings settings);

    static float Interpolate(float p, Type type);
    static EasingFunction GetFunction(Type type);
    // Empty for a name that the settings do not have.
    static EasingFunction GetCustomEasingFunction(std::string_view name);
    static EasingFunction GetCustomEasingFunction(int hash);
};

}  // namespace Corvex::QuarnTween
