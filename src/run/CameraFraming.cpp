#include "run/CameraFraming.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

const Vec2 kReferenceSize{1080, 1920};
// Each step backs the camera away by this share of its distance.
constexpr float kPullStep = 0.04f;
constexpr int kSlides = 8;
// In viewport units, where the screen runs from -1 to 1.
constexpr float kNearEnough = 0.004f;
constexpr float kOvershoot = 1.02f;
constexpr float kNearestDepth = 1;
// Room left at every edge, in reference pixels.
constexpr float kEdge = 16;

}  // namespace

void CameraFraming::Update() {
    if (!target) return;
    const Vec3 place = Flat(target->Position());
    const Vec3 leashed = place - slack.ClosestPoint(place);
    Vec3 focus = leashed;
    for (Shot& shot : shots) {
        if (!shot.camera) continue;
        // A camera that the tutorial has turned to something else is left alone.
        const bool framed = shot.camera->IsActiveAndEnabled() && shot.camera->follow == &Owner();
        const Framed frame = framed ? Frame(shot, leashed, place) : Framed{leashed, 1};
        shot.camera->followOffset = shot.offset * frame.pull;
        if (framed) focus = frame.focus;
    }
    Owner().SetPosition(focus);
}

CameraFraming::Framed CameraFraming::Frame(const Shot& shot, Vec3 leashed, Vec3 place) const {
    const Vec2 screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) return {leashed, 1};
    const float aspect = screen.x / screen.y;
    const Ref<Camera> main = Camera::Main();
    const float narrowest = main ? main->narrowestAspect : aspect;
    // As the camera sees: a narrow screen shows more height rather than less width.
    const float tanY =
        std::tan(glm::radians(shot.camera->fieldOfView) / 2) * (aspect < narrowest ? narrowest / aspect : 1);
    const float tanX = tanY * aspect;
    // The layout is scaled to fit, so its bands take less of a screen that is taller than it.
    const float bandScale = std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y) / screen.y * 2;
    const Vec2 inset = Vec2(kEdge * bandScale) * Vec2(1 / aspect, 1) + Vec2(kNearEnough);
    const Vec2 low = Vec2(-1, -1 + shot.bottomBand * bandScale) + inset;
    const Vec2 high = Vec2(1, 1 - shot.topBand * bandScale) - inset;

    // What must be in view comes first, and what is kept only while there is room follows it.
    std::vector<Vec3> points = shot.keep;
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) points.push_back(place + side * targetRadius);
    points.push_back(place + kUp * targetHeight);
    const std::size_t needed = points.size();
    points.insert(points.end(), shot.keepWhenRoom.begin(), shot.keepWhenRoom.end());
    if (shot.gather) shot.gather(points);

    const Quat rotation = shot.camera->Owner().Rotation();
    const Quat toView = glm::inverse(rotation);
    const float sinPitch = std::max(-(rotation * kForward).y, 0.1f);

    // Slides the focus until every point is in bounds, and tells whether they all are.
    const auto slideIntoView = [&](std::span<const Vec3> shown, Framed& frame, bool squeezed) {
        frame.focus = leashed;
        for (int slide = 0; slide < kSlides; ++slide) {
            const Vec3 eye = frame.focus + shot.offset * frame.pull;
            Vec2 lowest{kInfinity};
            Vec2 highest{-kInfinity};
            float depth = 0;
            for (const Vec3& point : shown) {
                const Vec3 seen = toView * (point - eye);
                const float ahead = std::max(seen.z, kNearestDepth);
                const Vec2 onScreen{seen.x / (ahead * tanX), seen.y / (ahead * tanY)};
                lowest = glm::min(lowest, onScreen);
                highest = glm::max(highest, onScreen);
                depth += ahead / static_cast<float>(shown.size());
            }
            const Vec2 spread = highest - lowest;
            if (!squeezed && (spread.x > high.x - low.x || spread.y > high.y - low.y)) return false;
            // Too wide for the screen, it is centred between its bounds.
            const Vec2 over = glm::min(lowest - low, Vec2(0)) + glm::max(highest - high, Vec2(0));
            if (std::abs(over.x) < kNearEnough && std::abs(over.y) < kNearEnough) return true;
            frame.focus.x += over.x * kOvershoot * depth * tanX;
            frame.focus.z += over.y * kOvershoot * depth * tanY / sinPitch;
        }
        return false;
    };

    // Backs away until the points fit, and tells whether they do.
    const auto backAway = [&](std::span<const Vec3> shown, Framed& frame) {
        frame = {leashed, 1};
        while (true) {
            const bool farthestAllowed = frame.pull >= farthest;
            const bool fits = slideIntoView(shown, frame, farthestAllowed);
            if (fits || farthestAllowed) return fits;
            frame.pull = std::min(frame.pull + kPullStep, farthest);
        }
    };
    Framed frame;
    if (!backAway(points, frame) && points.size() > needed) backAway(std::span(points).first(needed), frame);
    return frame;
}
