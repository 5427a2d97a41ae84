#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

class Texture;

// Looks along its object's +z and draws the world to the screen, or into a texture.
// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the distance
// in front of the camera, negative for a point behind it.
class Camera : public Component {
public:
    // Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    // Half the height seen.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 300;
    // On a screen narrower than this the view grows taller, so that nothing is lost at the sides.
    float narrowestAspect = 9.0f / 16.0f;
    Color background{0.10f, 0.12f, 0.20f, 1};
    LayerMask cullingMask = LayerMask::All();
    // When set (see Texture::Target), the camera draws into it in each frame that it is enabled, and not to the screen.
    Shared<Texture> targetTexture;
    // When set, the target is drawn only in frames whose interface shows it, since a hidden picture costs as much.
    bool drawsOnlyWhenShown = false;

    // The enabled camera that draws to the screen (the first, should there be several), or null.
    static Ref<Camera> Main();
    static void ForEachEnabled(const std::function<void(const Camera&)>& visit);

    Vec2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the width and height seen at a distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace engine
