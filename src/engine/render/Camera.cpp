/*
 * Converts between world, viewport and screen points, and builds the matrices to draw with.
 * HalfExtent holds the rules of zoom and aspect, and both the projection and the point conversions
 * go through it, so that picking agrees with the picture. Enabled cameras stand in a shared
 * roster, which Main and ForEachEnabled read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

// Keeps a point in the camera's own plane from dividing by zero.
constexpr float kLeastDepth = 1e-5f;

Static<Roster<Camera>> roster;

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    roster->ForEach([&](Camera& camera) {
        // ForEach goes on to the end, so the test of main is what keeps the first match.
        if (!main && !camera.targetTexture) main = &camera;
    });
    return main;
}

void Camera::ForEachEnabled(const std::function<void(const Camera&)>& visit) {
    roster->ForEach(visit);
}

Vec2 Camera::PixelSize() const {
    if (targetTexture) return Vec2(targetTexture->Width(), targetTexture->Height());
    // At least one pixel each way, so that a window of no size does not make HalfExtent divide by
    // zero.
    return glm::max(Screen::Size(), Vec2(1));
}

Vec2 Camera::HalfExtent(float distance) const {
    const Vec2 pixels = PixelSize();
    const float aspect = pixels.x / pixels.y;
    float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    // Keeps the width seen at narrowestAspect: at 0.45 against 0.5625 the height grows by 1.25,
    // and 1.25 * 0.45 is 0.5625 again.
    if (!targetTexture && aspect < narrowestAspect) halfHeight *= narrowestAspect / aspect;
    return {halfHeight * aspect, halfHeight};
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the object's placement without its scale: points are first moved, then turned
    // back by the conjugate, which inverts a unit quaternion.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (world - Owner().Position());
    const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    // The z returned is the true depth, not the one kept off zero, so its sign still tells points
    // behind the camera.
    return {Vec2(seen) / HalfExtent(depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 seen{(Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(viewport.z), viewport.z};
    return Owner().Position() + Owner().Rotation() * seen;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return screen / Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Two points on the pixel's line give the direction, rather than the eye, so that orthographic
    // rays come out parallel.
    const Vec3 start = ScreenToWorldPoint({screen, nearClip});
    return {start, glm::normalize(ScreenToWorldPoint({screen, farClip}) - start)};
}

void Camera::OnEnable() {
    roster->Add(*this);
}

void Camera::OnDisable() {
    roster->Remove(*this);
}

}  // namespace engine
