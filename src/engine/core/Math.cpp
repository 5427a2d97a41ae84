/*
 * Scalar, vector and rotation helpers that give degenerate input, such as a zero vector, a defined
 * result. The int conversions and saturating sums all end in ToInt. Directions go through
 * UnitOrZero, whose exact zero AngleAxis and LookRotation test for before they build a rotation.
 */
#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class V>
V UnitOrZero(V v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : V(0);
}

}  // namespace

int ToInt(double value) {
    if (std::isnan(value)) return 0;
    // Casting a double outside the int range is undefined, so the clamp comes first: 3e9 becomes
    // 2147483647.
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), kMaxInt));
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

float Round(float value) {
    return std::nearbyint(value);
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so nothing is lost before the clamp.
    return ToInt(static_cast<double>(a) + b);
}

int SaturatingMultiply(int a, int b) {
    return ToInt(static_cast<double>(a) * b);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can put wrapped on length itself: -1e-9 with length 360 gives 360, which becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger operand, so only 0 itself matches 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The length along the ground of where +z ends up. It is never negative, so pitch stays within
    // 90 degrees of level: Euler(100, 0, 0) comes back as about 80, 180, 180.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn: call it yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Reached when up is zero or parallel to z. The part of kRight across z serves as x, unless z
    // lies so near kRight that little of it would be left.
    if (x == kZero) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and maxDegrees 30, t is 1/3. The zero test prevents 0/0 when
    // maxDegrees is negative.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    // q and -q are the same turn, hence abs. The dot product is the cosine of half the angle,
    // hence the doubling.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
