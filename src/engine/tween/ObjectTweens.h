#pragma once

#include "engine/core/List.h"
#include "engine/tween/Tween.h"

// Tweens of an object's place, rotation and scale. Their target is the object.
namespace engine {

// How a rotation gets to the given angles.
enum class Turn {
    Shortest,  // by the shortest way
    Full,      // each angle runs from its present value in [0, 360) to the given one, however far
};

struct ShakeSettings {
    Vec3 strength{1};
    // Jolts a second.
    int vibrato = 10;
    // How many degrees a jolt may stray from the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};

struct PathSettings {
    // A Catmull-Rom curve through the points; 1 gives straight lines.
    int samplesPerSegment = 10;
    // Faces the point this fraction of the path further on; 0 leaves the rotation alone.
    float lookAhead = 0;
    // Called with each point's index as it is reached.
    std::function<void(int)> onWaypoint;
};

namespace Tweens {

Tween Move(Object& object, Vec3 end, float duration);
Tween MoveY(Object& object, float end, float duration);
Tween LocalMove(Object& object, Vec3 end, float duration);
Tween LocalMoveY(Object& object, float end, float duration);

Tween Rotate(Object& object, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween Rotate(Object& object, Quat end, float duration);
Tween LocalRotate(Object& object, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween LocalRotate(Object& object, Quat end, float duration);

Tween Scale(Object& object, Vec3 end, float duration);
Tween Scale(Object& object, float end, float duration);
Tween ScaleY(Object& object, float end, float duration);

// Hops to `end` in arcs of that height. It eases linearly.
Tween Jump(Object& object, Vec3 end, float height, int jumps, float duration);
// From where the object stands through the points, at an even speed when the ease is linear.
Tween FollowPath(Object& object, List<Vec3> points, float duration, PathSettings settings = {});

// Shakes and punches end where they began. `elasticity` is how far a punch swings back, from 0 to 1.
Tween ShakePosition(Object& object, float duration, ShakeSettings settings);
Tween ShakeRotation(Object& object, float duration, ShakeSettings settings);
Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace Tweens
}  // namespace engine
