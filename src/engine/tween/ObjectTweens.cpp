/*
 * Builds the tweens that move, turn and scale an Object. Most pair a property's getter and setter
 * with a function from start value and progress to a new value, and Drive turns these into the two
 * callbacks given to Tweens::Start: one records the start value, the other sets the property.
 * Shakes and punches prepare a list of offsets that Swing plays back. FollowPath makes its own
 * callbacks around a sampled curve. The callbacks hold the object by reference, so it must outlive
 * their last call.
 */
#include "engine/tween/ObjectTweens.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// A getter and setter pair, which lets one tween function serve position, scale and the rest.
template <class T>
struct Property {
    T (Object::*get)() const;
    void (Object::*set)(T);
};

constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> kLocalAngles{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles};
constexpr Property<Vec3> kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Quat> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr Property<Quat> kLocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};

// Sets the property to valueAt(its start value, progress).
template <class T, class ValueAt>
Tween Drive(Object& object, Property<T> property, float duration, ValueAt valueAt) {
    // Shared because the two callbacks are separate closures: the first fills it and the second
    // reads it. The value is read in the callback, not here, so changes made to the object before
    // then count.
    const auto start = std::make_shared<T>();
    return Tweens::Start(object, duration,
                         {[=, &object] { *start = (object.*property.get)(); },
                          [=, &object](float t) { (object.*property.set)(valueAt(*start, t)); }});
}

// The end is returned as given at 1, free of rounding. In between, the blend is unclamped so that
// eases such as OutBack can pass the end and return.
Tween Blend(Object& object, Property<Vec3> property, Vec3 end, float duration) {
    return Drive(object, property, duration,
                 [end](Vec3 start, float t) { return t == 1 ? end : LerpUnclamped(start, end, t); });
}

// Leaves the other two axes to whoever else moves them.
Tween BlendAxis(Object& object, Property<Vec3> property, int axis, float end, float duration) {
    return Drive(object, property, duration, [=, &object](Vec3 start, float t) {
        // Reads the whole value afresh at each step and replaces one axis. Using `start` for the
        // others would undo what another tween does to them.
        Vec3 value = (object.*property.get)();
        value[axis] = t == 1 ? end : LerpUnclamped(start[axis], end, t);
        return value;
    });
}

Tween TurnTo(Object& object, Property<Quat> property, Quat end, float duration) {
    // slerp takes the shorter way round, and normalizing keeps rounding from building up in the
    // rotation.
    return Drive(object, property, duration,
                 [end](Quat start, float t) { return glm::normalize(glm::slerp(start, end, t)); });
}

// Other than for the shortest turn, the angles themselves are blended, so going from 0 to 360
// degrees makes a full turn. As quaternions the two ends would be the same rotation and nothing
// would move.
Tween TurnTo(Object& object, Property<Quat> property, Vec3 degrees, float duration, Turn turn) {
    if (turn == Turn::Shortest) return TurnTo(object, property, Euler(degrees), duration);
    return Drive(object, property, duration,
                 [=](Quat start, float t) { return Euler(LerpUnclamped(ToEuler(start), degrees, t)); });
}

// Swings through the offsets in equal steps, from the start value and back to it.
Tween Swing(Object& object, Property<Vec3> property, List<Vec3> offsets, float duration) {
    offsets.Insert(0, kZero);
    offsets.Add(kZero);
    // Copies the list, so the zeros at both ends must already be in it.
    const auto valueAt = [offsets](Vec3 start, float t) {
        const float position = Clamp01(t) * (offsets.Count() - 1);
        // Three offsets make five points and four steps, so t = 0.5 gives position 2, the second
        // offset. At t = 1 the position is 4, and the limit keeps step at 3 so that step + 1 stays
        // in the list.
        const int step = std::min(ToInt(position), offsets.Count() - 2);
        return start + Lerp(offsets[step], offsets[step + 1], Eased(Ease::OutQuad, position - step));
    };
    // Each step has its own ease, so the whole runs at an even pace.
    return Drive(object, property, duration, valueAt).SetEase(Ease::Linear);
}

// One less than vibrato times duration, because the way back to the start is a step too. A vibrato
// of 10 over 0.5 s gives 4 offsets and 5 steps. At least one offset remains for very short tweens.
int SwingCount(int vibrato, float duration) {
    return std::max(ToInt(vibrato * duration) - 1, 1);
}

Tween Shake(Object& object, Property<Vec3> property, float duration, const ShakeSettings& settings) {
    const int count = SwingCount(settings.vibrato, duration);
    List<Vec3> offsets;
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        // Turns about half a circle each time, so successive offsets fall on roughly opposite
        // sides, with `randomness` as the largest deviation in degrees.
        angle += 180 + Random::Range(-settings.randomness, settings.randomness);
        const Vec3 direction{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad), i % 2 == 0 ? 1 : -1};
        // With fading and four swings the factors are 1, 0.75, 0.5 and 0.25.
        offsets.Add(direction * settings.strength * (settings.fadeOut ? 1 - static_cast<float>(i) / count : 1));
    }
    return Swing(object, property, std::move(offsets), duration);
}

Tween Punch(Object& object, Property<Vec3> property, Vec3 punch, float duration, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, duration);
    List<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        // Odd swings go the opposite way, scaled by elasticity; at 0 they only return to the start
        // value. Four swings at elasticity 0.5 give 1, -0.375, 0.5 and -0.125 times the punch.
        offsets.Add(punch * (1 - static_cast<float>(i) / count) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Swing(object, property, std::move(offsets), duration);
}

// A curve through points, sampled into short lines so that it can be walked by distance.
class SampledPath {
public:
    SampledPath() = default;
    // Needs at least one point. Each segment adds exactly perSegment samples, so point i lies at
    // index i * perSegment, which HasReached relies on.
    SampledPath(const List<Vec3>& points, int samplesPerSegment) : perSegment(std::max(samplesPerSegment, 1)) {
        // Repeats the end points, as the curve needs a neighbour on either side of each segment.
        const auto point = [&](int i) { return points[Clamp(i, 0, points.Count() - 1)]; };
        AddSample(points.front());
        for (int i = 0; i + 1 < points.Count(); ++i) {
            for (int sample = 1; sample < perSegment; ++sample) {
                AddSample(CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2),
                                     static_cast<float>(sample) / perSegment));
            }
            // The point itself is added, not computed, so the path passes exactly through it.
            AddSample(point(i + 1));
        }
    }

    // Needs a path built from points. With distances 0, 1 and 3, a fraction of 0.5 is 1.5 along, a
    // quarter of the way from the second sample to the third.
    Vec3 At(float fraction) const {
        const float distance = Clamp01(fraction) * distances.back();
        // The first sample strictly further on, so the two distances used below differ even where
        // points coincide.
        const auto next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == distances.Count()) return samples.back();
        return Lerp(samples[next - 1], samples[next], InverseLerp(distances[next - 1], distances[next], distance));
    }

    bool HasReached(int point, float fraction) const {
        return distances.HasIndex(point * perSegment) && distances[point * perSegment] <= fraction * distances.back();
    }

private:
    // Gives b at t = 0 and c at t = 1; a and d only shape the bend.
    static Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
        return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    }

    void AddSample(Vec3 sample) {
        // Must come before the sample is added, since it measures from the previous one.
        distances.Add(samples.empty() ? 0 : distances.back() + Distance(samples.back(), sample));
        samples.Add(sample);
    }

    int perSegment = 1;
    List<Vec3> samples;
    List<float> distances;
};

}  // namespace

Tween Tweens::Move(Object& object, Vec3 end, float duration) {
    return Blend(object, kPosition, end, duration);
}

Tween Tweens::MoveY(Object& object, float end, float duration) {
    return BlendAxis(object, kPosition, 1, end, duration);
}

Tween Tweens::LocalMove(Object& object, Vec3 end, float duration) {
    return Blend(object, kLocalPosition, end, duration);
}

Tween Tweens::LocalMoveY(Object& object, float end, float duration) {
    return BlendAxis(object, kLocalPosition, 1, end, duration);
}

Tween Tweens::Rotate(Object& object, Vec3 degrees, float duration, Turn turn) {
    return TurnTo(object, kRotation, degrees, duration, turn);
}

Tween Tweens::Rotate(Object& object, Quat end, float duration) {
    return TurnTo(object, kRotation, end, duration);
}

Tween Tweens::LocalRotate(Object& object, Vec3 degrees, float duration, Turn turn) {
    return TurnTo(object, kLocalRotation, degrees, duration, turn);
}

Tween Tweens::LocalRotate(Object& object, Quat end, float duration) {
    return TurnTo(object, kLocalRotation, end, duration);
}

Tween Tweens::Scale(Object& object, Vec3 end, float duration) {
    return Blend(object, kScale, end, duration);
}

Tween Tweens::Scale(Object& object, float end, float duration) {
    return Scale(object, Vec3(end), duration);
}

Tween Tweens::ScaleY(Object& object, float end, float duration) {
    return BlendAxis(object, kScale, 1, end, duration);
}

Tween Tweens::Jump(Object& object, Vec3 end, float height, int jumps, float duration) {
    const auto valueAt = [=](Vec3 start, float t) {
        // The fraction of the current hop. The parabola below is 0 at both ends of a hop and
        // `height` at its middle: with two jumps, t = 0.25 is the top of the first.
        const float hop = Repeat(Clamp01(t) * jumps, 1);
        return t == 1 ? end : LerpUnclamped(start, end, t) + kUp * (4 * height * hop * (1 - hop));
    };
    return Drive(object, kPosition, duration, valueAt).SetEase(Ease::Linear);
}

Tween Tweens::FollowPath(Object& object, List<Vec3> points, float duration, PathSettings settings) {
    // Shared by both callbacks; `begin` fills it, so it must run before `apply`.
    const auto path = std::make_shared<SampledPath>();
    auto begin = [=, &object]() mutable {
        // The object's position becomes point 0, so the curve starts where the object stands.
        points.Insert(0, object.Position());
        *path = SampledPath(points, settings.samplesPerSegment);
    };
    auto apply = [=, &object, reached = 0](float t) mutable {
        object.SetPosition(path->At(t));
        if (settings.lookAhead > 0) object.LookAt(path->At(t + settings.lookAhead));
        while (settings.onWaypoint && path->HasReached(reached + 1, t)) settings.onWaypoint(reached++);
    };
    return Start(object, duration, {std::move(begin), std::move(apply)});
}

Tween Tweens::ShakePosition(Object& object, float duration, ShakeSettings settings) {
    return Shake(object, kLocalPosition, duration, settings);
}

Tween Tweens::ShakeRotation(Object& object, float duration, ShakeSettings settings) {
    return Shake(object, kLocalAngles, duration, settings);
}

Tween Tweens::PunchScale(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, kScale, punch, duration, vibrato, elasticity);
}

}  // namespace engine
