/*
 * Puts objects back to a neutral pose and draws random points around an object or inside a box.
 * The resets return the object they were given, so calls can be chained.
 */
#include "framework/CoreExtensions.h"

#include "framework/Duo.h"

using namespace engine;

namespace Corvex::CoreExtensions {

Object& ResetLocal(Object& object) {
    object.SetLocalPosition(kZero);
    object.SetLocalRotation(kNoRotation);
    object.SetLocalScale(kOne);
    return object;
}

Object& ResetGlobal(Object& object) {
    object.SetPosition(kZero);
    object.SetRotation(kNoRotation);
    // Scale is set relative to the parent even here, so a scaled parent still shows in the
    // object's final size.
    object.SetLocalScale(kOne);
    return object;
}

Vec3 GetRandomPositionAroundObject(const Object& object, float minRadius, float maxRadius) {
    // Turning the forward vector about the up axis keeps it level and of length one, so the second
    // draw alone sets the distance.
    const Quat heading = AngleAxis(Random::Range(0.0f, 360.0f), kUp);
    return object.Position() + heading * kForward * Random::Range(minRadius, maxRadius);
}

Vec3 GetRandomPosition(const Bounds& bounds) {
    return DuoVector3{bounds.min, bounds.max}.Random();
}

}  // namespace Corvex::CoreExtensions
