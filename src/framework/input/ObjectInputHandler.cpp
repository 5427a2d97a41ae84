/*
 * Follows the first touch from start to end and turns it into calls on IDraggable or IClickable.
 * StartInput casts a ray and remembers what was hit, UpdateInput starts a drag once the finger has
 * strayed beyond dragThreshold, and EndInput finishes the drag or reports a tap. A start on a
 * widget remembers nothing, so the rest of that touch has nothing to act on. HandleClick and the
 * position queries work apart from this gesture state.
 */
#include "framework/input/ObjectInputHandler.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

using namespace engine;

Vec3 ObjectInputHandler::GetWorldPosition(Vec2 screenPosition) {
    if (!Camera::Main()) return kZero;
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPosition);
    if (Approximately(ray.direction.y, 0)) return kZero;
    // Solves origin.y + distance * direction.y = 0, the plane at height 0. From a height of 10
    // with direction.y -0.5 the distance is 20; a ray rising from above the plane gives a negative
    // one, and so kZero.
    const float distance = -ray.origin.y / ray.direction.y;
    return distance > 0 ? ray.At(distance) : kZero;
}

bool ObjectInputHandler::IsPointerOverUI() {
    const std::optional<Touch> touch = Input::FirstTouch();
    return touch && Input::IsOverUi(touch->fingerId);
}

bool ObjectInputHandler::IsOverDraggable(Vec2 screenPosition) const {
    const Ref<Object> touched = ObjectAt(screenPosition);
    return touched && touched->Get<IDraggable>();
}

void ObjectInputHandler::HandleClick(Vec2 inputPosition, int pointerId) const {
    if (Input::IsOverUi(pointerId == -1 ? Input::kMouseFinger : pointerId)) return;
    const Ref<Object> touched = ObjectAt(inputPosition);
    if (touched && touched->Get<IClickable>()) touched->Get<IClickable>()->OnClick();
}

void ObjectInputHandler::SetDebugLogs(bool enable) {
    enableDebugLogs = enable;
    LOG_INFO("Input handler debug logs: {}", enable ? "enabled" : "disabled");
}

void ObjectInputHandler::Update() {
    const std::optional<Touch> touch = Input::FirstTouch();
    if (!touch) return;
    if (touch->phase == TouchPhase::Began) {
        if (IsPointerOverUI()) return Trace("Touch blocked by UI");
        Trace("Touch processed - starting input");
        StartInput(touch->position);
    } else if (touch->phase == TouchPhase::Moved) {
        UpdateInput(touch->position);
    } else if (touch->IsOver() && (currentDraggable || isDragging || potentialClickable)) {
        Trace("Touch ended - ending input");
        EndInput(touch->position);
    }
}

void ObjectInputHandler::StartInput(Vec2 position) {
    dragStartPosition = position;
    isDragging = false;
    const Ref<Object> touched = ObjectAt(position);
    if (!touched) return Trace("No object hit by raycast");
    currentDraggable = touched->Get<IDraggable>();
    potentialClickable = touched->Get<IClickable>();
    Trace("Raycast hit: " + touched->Name());
    Trace(fmt::format("Draggable found: {}", static_cast<bool>(currentDraggable)));
    Trace(fmt::format("Clickable found: {}", static_cast<bool>(potentialClickable)));
}

void ObjectInputHandler::UpdateInput(Vec2 position) {
    // With only a clickable under the finger no drag starts, and EndInput judges the tap by
    // distance alone.
    if (!currentDraggable) return;
    // Exactly 10 pixels at the default threshold still counts as a tap, in line with the <= in
    // EndInput.
    if (!isDragging && Distance(position, dragStartPosition) > dragThreshold) {
        isDragging = true;
        // From here on, bringing the finger back to its starting point no longer makes a tap.
        potentialClickable = nullptr;
        // From where the finger crossed the threshold: after a quick first move the piece would otherwise trail far
        // behind it all the way.
        const Vec2 crossing = dragStartPosition + Normalized(position - dragStartPosition) * dragThreshold;
        // With a start at (100, 100), a finger at (140, 100) and a threshold of 10, the drag
        // starts on the ground under (110, 100); OnDrag follows in the same call with the ground
        // under (140, 100).
        currentDraggable->OnDragStart(GetWorldPosition(crossing));
    }
    if (isDragging) currentDraggable->OnDrag(GetWorldPosition(position));
}

void ObjectInputHandler::EndInput(Vec2 position) {
    // The gesture is forgotten first, so that a fault in a piece cannot leave it stuck to the finger.
    const bool wasDragging = std::exchange(isDragging, false);
    const Ref<IDraggable> draggable = std::exchange(currentDraggable, nullptr);
    const Ref<IClickable> clickable = std::exchange(potentialClickable, nullptr);
    // OnDragEnd comes only after an OnDragStart. A draggable let go within the threshold hears
    // nothing of the drag, and is clicked if it is an IClickable too.
    if (wasDragging && draggable) {
        draggable->OnDragEnd(GetWorldPosition(position));
    } else if (clickable && Distance(position, dragStartPosition) <= dragThreshold) {
        clickable->OnClick();
    }
}

Ref<Object> ObjectInputHandler::ObjectAt(Vec2 position) const {
    if (!Camera::Main()) {
        LOG_WARNING("No main camera found! Cannot perform raycast.");
        return nullptr;
    }
    const Ray ray = Camera::Main()->ScreenPointToRay(position);
    // Taps, drags and the joystick's check all come through here, so one layer mask decides for
    // them what can be touched.
    const std::optional<RayHit> hit = Physics::Raycast(ray, kInfinity, raycastLayerMaskClick);
    return hit ? &hit->collider->Owner() : nullptr;
}

void ObjectInputHandler::Trace(const std::string& line) const {
    if (enableDebugLogs) LOG_INFO("{}", line);
}
