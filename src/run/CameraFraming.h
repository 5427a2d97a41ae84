#pragma once

#include <functional>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class VirtualCamera;
}  // namespace engine

// What the cameras follow. It stays at the origin while its target is inside a box around it, and is dragged along by
// as much as the target strays, so that the board holds still under the finger yet the rider is never lost. For the
// live point of view it also keeps the places that matter on the screen and clear of the HUD: where the target would
// push them off, it slides, and then backs the camera away, as little as will do.
class CameraFraming : public engine::Component {
public:
    struct Shot {
        engine::Ref<engine::VirtualCamera> camera;
        // Where the camera stands from the point it follows, before it backs away.
        engine::Vec3 offset{0};
        // Points of the field that stay in view while this camera is live.
        std::vector<engine::Vec3> keep;
        // Points that stay in view too while there is room for them all, even at the farthest.
        std::vector<engine::Vec3> keepWhenRoom;
        // Adds more of those, for what moves about, found afresh in each frame.
        std::function<void(std::vector<engine::Vec3>&)> gather;
        // The HUD's bands at the top and the bottom, in reference pixels of the 1080 x 1920 layout.
        float topBand = 0;
        float bottomBand = 0;
    };

    engine::Ref<engine::Object> target;
    engine::Bounds slack{};
    engine::List<Shot> shots;
    // The target's own room: how far around its feet, and how high above them, it stays in view.
    float targetRadius = 0.9f;
    float targetHeight = 2.3f;
    // How far a camera may back away, as a share of its distance.
    float farthest = 2;

private:
    struct Framed {
        engine::Vec3 focus;
        float pull;
    };

    void Update() override;
    Framed Frame(const Shot& shot, engine::Vec3 leashed, engine::Vec3 place) const;
};
