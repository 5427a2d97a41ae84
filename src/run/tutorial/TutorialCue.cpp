#include "run/tutorial/TutorialCue.h"

#include <initializer_list>

#include "base/pipes/PipeLine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiView.h"

using namespace engine;

namespace {

// How far the light reaches around a piece or a tile, and around a building slot, in metres.
const Vec3 kAroundPiece{0.7f, 0, 1.05f};
const Vec3 kAroundSlot{1.25f, 0, 1.5f};
// Off a widget's middle, so that the hand leaves its label readable.
const Vec2 kTapSpot{0.8f, 0.36f};
// Clear of the board, where a touch would not start the joystick. A share of the screen, and canvas units.
const Vec2 kStickCentre{0.72f, 0.7f};
constexpr float kStickPull = 170;

Vec2 OnScreen(Vec3 point) {
    return Camera::Main()->WorldToScreenPoint(point);
}

Rect Around(std::initializer_list<Vec3> places, Vec3 reach) {
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec3& place : places) {
        bounds = {glm::min(bounds.min, OnScreen(place - reach)), glm::max(bounds.max, OnScreen(place + reach))};
    }
    return bounds;
}

}  // namespace

std::optional<TutorialCue> TutorialCue::Tap(const Object& widget, std::string text, const Object* card) {
    // A page that slides or fades in brings its buttons a moment after the lesson would name them.
    if (!widget.IsActiveInHierarchy() || !GroupState::Of(widget).IsVisible()) return std::nullopt;
    const Rect area = widget.Get<UiRect>()->ScreenRect();
    if (!Rect{Vec2(0), Screen::Size()}.Contains(area.Center())) return std::nullopt;
    const Vec2 point = area.min + area.Size() * kTapSpot;
    return TutorialCue{Gesture::Tap, std::move(text), card ? card->Get<UiRect>()->ScreenRect() : area, point, point};
}

TutorialCue TutorialCue::Drag(Vec3 piece, Vec3 tile, std::string text) {
    // A carried piece floats ahead of the finger, so the finger stops short of the tile, where the piece is held over
    // its middle.
    const Vec3 finger = TemplateSystems::PipeLine::FingerToHoldOver(tile, piece);
    return {Gesture::Drag, std::move(text), Around({piece, tile, finger}, kAroundPiece), OnScreen(piece),
            OnScreen(finger)};
}

TutorialCue TutorialCue::Ride(Vec3 rider, Vec3 goal, std::string text) {
    const Vec2 from = Screen::Size() * kStickCentre;
    const Vec2 heading = Normalized(Vec2(goal.x - rider.x, goal.z - rider.z));
    return {Gesture::Ride, std::move(text), Around({goal}, kAroundSlot), from,
            from + heading * kStickPull * Canvas::ScreenScale()};
}
