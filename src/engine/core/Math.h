#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed with y up and +z up the screen. Every angle here is in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr int kMaxInt = std::numeric_limits<int>::max();

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

// Conversions to int saturate at its limits and turn NaN into 0.
int ToInt(double value);       // towards zero
int RoundToInt(double value);  // half to even
int FloorToInt(double value);
int CeilToInt(double value);
float Round(float value);  // half to even
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

// Unlike std::clamp, this is defined when the limits cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    static_assert(!std::is_integral_v<T>, "blend floats, not integers");
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
// Wraps into [0, length).
float Repeat(float value, float length);
bool Approximately(float a, float b);

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
// The vector laid on the ground: y is 0.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
// A vector too short to have a direction gives zero, never NaN.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float Angle(Vec3 a, Vec3 b);

// Turns about z, then x, then y. A yaw of 90 turns +z into +x.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z into `forward`; no rotation when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// An upright rectangle, from its bottom left corner to its top right.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& r) const {
        return r.max.x > min.x && r.min.x < max.x && r.max.y > min.y && r.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(Vec3 p) const { return glm::clamp(p, min, max); }
    bool Contains(Vec3 p) const { return ClosestPoint(p) == p; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
