/*
 * Lets a stick be grabbed anywhere in its rectangle, then turns the finger's offset from the
 * background into a direction. A successful TryGrab must come before MoveTo has any effect, and
 * Release ends the hold; enabling and disabling both go through Release.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/core/Static.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"
#include "engine/ui/UiView.h"

namespace engine {
namespace {

Static<Roster<FloatingJoystick>> joysticks;

}  // namespace

std::vector<Ref<FloatingJoystick>> FloatingJoystick::All() {
    std::vector<Ref<FloatingJoystick>> all;
    joysticks->ForEach([&](FloatingJoystick& joystick) { all.emplace_back(joystick); });
    return all;
}

bool FloatingJoystick::TryGrab(Vec2 screenPoint) {
    const GroupState groups = GroupState::Of(Owner());
    if (held || !background || !groups.IsVisible() || !groups.interactable || !groups.blocksTouches) return false;
    if (!GetRect().ContainsScreenPoint(screenPoint) || (isOverDraggable && isOverDraggable(screenPoint))) return false;

    held = true;
    background->Owner().SetPosition(Vec3(screenPoint, 0));
    background->Owner().SetActive(true);
    // Comes after held is set, or MoveTo would return at once, and after the background has moved,
    // so that the offset is measured from its new place.
    MoveTo(screenPoint);
    return true;
}

void FloatingJoystick::MoveTo(Vec2 screenPoint) {
    if (!held) return;
    // At least 1, so a background without width cannot cause a division by zero.
    const float radius = std::max(background->Width() / 2, 1.0f);
    const Vec2 deflection = ClampLength(Vec3(background->ScreenToLocal(screenPoint) / radius, 0), 1);
    // Inside the dead zone the direction is zero, yet the handle below still follows the finger.
    direction = Length(deflection) > deadZone ? deflection : Vec2(0);
    if (handle) handle->SetAnchoredPosition(deflection * radius);
}

void FloatingJoystick::Release() {
    held = false;
    direction = Vec2(0);
    if (background) background->Owner().SetActive(false);
}

void FloatingJoystick::OnEnable() {
    joysticks->Add(*this);
    Release();
}

void FloatingJoystick::OnDisable() {
    joysticks->Remove(*this);
    Release();
}

}  // namespace engine
