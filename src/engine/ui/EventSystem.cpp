/*
 * Turns the frame's touches into messages to the interface, and answers what can be read and
 * touched on the screen. BeginFrame sends each touch to Dispatch, which casts it onto the canvases
 * and drives a Gesture kept from frame to frame: Begin fixes which widgets it belongs to, Move may
 * turn a press into a drag, and End delivers the release and the click. Targets goes through the
 * same Raycast, so widgets that are wholly covered are left out.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiView.h"

namespace engine::EventSystem {
namespace {

// How far a finger must move before it drags, in canvas units.
constexpr float kDragThreshold = 24;
// Text fainter than this is not reported as visible.
constexpr float kReadableAlpha = 0.25f;

// One finger's dealings with the interface, from its coming down to its lifting.
struct Gesture {
    PointerEvent pointer;
    Ref<Object> pressed;
    Ref<Object> dragged;
    // Set only when the touch came down on no part of the interface.
    Ref<FloatingJoystick> joystick;
    bool isDragging = false;
};

Static<std::vector<Gesture>> gestures;

// A disabled component counts as no handler, and so does a drag handler that refuses drags, which
// lets the search go on to a parent.
template <class Handler>
Handler* AsHandler(Component& component) {
    Handler* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    if constexpr (std::is_same_v<Handler, DragHandler>) {
        if (handler && !handler->AcceptsDrags()) return nullptr;
    }
    return handler;
}

template <class Handler>
bool Handles(const Object& object) {
    return std::ranges::any_of(object.Components(),
                               [](const auto& component) { return AsHandler<Handler>(*component); });
}

template <class Handler>
Ref<Object> NearestHandling(Ref<Object> object) {
    while (object && !Handles<Handler>(*object)) object = object->Parent();
    // The nearest handler decides: if its group is switched off the answer is null, and no parent
    // is tried.
    return object && GroupState::Of(*object).interactable ? object : nullptr;
}

template <class Handler>
void Send(const Ref<Object>& target, void (Handler::*message)(const PointerEvent&), const PointerEvent& pointer) {
    // A handler may destroy the target or change its components, so both are looked at afresh at
    // every step.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component& component = *target->Components()[i];
        if (Handler* handler = AsHandler<Handler>(component)) Guard(&component, [&] { (handler->*message)(pointer); });
    }
}

bool TakesTouches(const Object& object) {
    return Handles<PointerHandler>(object) || Handles<DragHandler>(object);
}

bool StopsTouch(const UiRect& rect, const UiView& view, Vec2 point) {
    if (!view.groups.blocksTouches || (view.clip && !view.clip->Contains(point))) return false;
    const Ref<Graphic>& graphic = rect.GetParts().graphic;
    // A graphic that blocks touches decides alone, by what it covers, even for an object that
    // handles nothing. Without one, the rectangle counts only if the object has a handler.
    if (graphic && graphic->blocksTouches && graphic->IsEnabled()) return graphic->Covers(point);
    return rect.ContainsScreenPoint(point) && TakesTouches(rect.Owner());
}

// A widget that one finger already holds takes no second one.
Ref<Object> UnlessHeld(const Ref<Object>& object, Ref<Object> Gesture::*role) {
    return std::ranges::any_of(*gestures, [&](const Gesture& other) { return other.*role == object; }) ? nullptr
                                                                                                       : object;
}

Ref<FloatingJoystick> GrabJoystick(Vec2 point) {
    for (const Ref<FloatingJoystick>& joystick : FloatingJoystick::All()) {
        bool grabbed = false;
        Guard(joystick, [&] { grabbed = joystick->TryGrab(point); });
        if (grabbed) return joystick;
    }
    return nullptr;
}

void Begin(const Touch& touch, const std::optional<UiHit>& hit) {
    Gesture gesture{
        .pointer = {.fingerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position}};
    if (hit) {
        gesture.pressed = UnlessHeld(hit->pressed, &Gesture::pressed);
        gesture.dragged = UnlessHeld(hit->dragged, &Gesture::dragged);
    } else {
        gesture.joystick = GrabJoystick(touch.position);
    }
    gestures->push_back(gesture);
    Send(gesture.pressed, &PointerHandler::OnPointerDown, gesture.pointer);
    Send(gesture.dragged, &DragHandler::OnDragPossible, gesture.pointer);
}

void Move(Gesture& gesture) {
    const PointerEvent& pointer = gesture.pointer;
    if (gesture.joystick) gesture.joystick->MoveTo(pointer.position);
    if (!gesture.dragged) return;
    if (!gesture.isDragging) {
        // The threshold is in canvas units: at a screen scale of 1.5 the finger must go more than
        // 36 pixels.
        if (Distance(pointer.position, pointer.pressPosition) <= kDragThreshold * Canvas::ScreenScale()) return;
        if (std::ranges::any_of(*gestures, &Gesture::isDragging)) return;
        gesture.isDragging = true;
        // The drag takes over from the press: the widget is told of a release, and pressed is
        // emptied so that End sends it no click.
        Send(std::exchange(gesture.pressed, nullptr), &PointerHandler::OnPointerUp, pointer);
        Send(gesture.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    Send(gesture.dragged, &DragHandler::OnDrag, pointer);
}

void End(const Gesture& gesture, const std::optional<UiHit>& hit) {
    if (gesture.joystick) gesture.joystick->Release();
    Send(gesture.pressed, &PointerHandler::OnPointerUp, gesture.pointer);
    // The finger must lift over the widget it pressed. The hit was found before any message of
    // this touch went out.
    if (!gesture.pointer.canceled && hit && hit->pressed == gesture.pressed) {
        Send(gesture.pressed, &PointerHandler::OnPointerClick, gesture.pointer);
    }
    if (gesture.isDragging) Send(gesture.dragged, &DragHandler::OnEndDrag, gesture.pointer);
}

void Dispatch(const Touch& touch) {
    const std::optional<UiHit> hit = Raycast(touch.position);
    if (hit) Input::SetOverUi(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
        Begin(touch, hit);
        return;
    }

    const auto gesture =
        std::ranges::find(*gestures, touch.fingerId, [](const Gesture& g) { return g.pointer.fingerId; });
    if (gesture == gestures->end()) return;
    gesture->pointer.position = touch.position;
    gesture->pointer.delta = touch.delta;
    gesture->pointer.canceled = touch.phase == TouchPhase::Canceled;
    // Runs on the lifting touch as well, so the last stretch of movement reaches the dragged
    // widget before End.
    if (touch.delta != Vec2(0)) Move(*gesture);
    if (touch.IsOver()) {
        End(*gesture, hit);
        gestures->erase(gesture);
    }
}

// Areas that do not meet give a max below the min, which IsEmpty then catches.
Rect ShownPart(const Rect& bounds, const UiView& view) {
    const Rect window = view.clip.value_or(Rect{Vec2(0), Screen::Size()});
    return {glm::max(bounds.min, window.min), glm::min(bounds.max, window.max)};
}

bool IsEmpty(const Rect& rect) {
    return !(rect.Size().x > 0 && rect.Size().y > 0);
}

// Tries the middle of the area first, then spots all over it.
std::optional<UiTarget> FindUncoveredSpot(Object& object, const Rect& area) {
    const Ref<Button> button = object.Get<Button>();
    // A button switched off still stops the touch but would not click, so it is no target for a
    // press.
    const bool answersPress = !button || button->IsInteractable();
    for (const float y : {0.5f, 0.2f, 0.8f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            // An area from (100, 200) of size (200, 100) is tried at (200, 250) first, then at
            // (140, 250).
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            const std::optional<UiHit> hit = Raycast(point);
            if (hit && hit->dragged == &object) return UiTarget{object, point, true};
            if (hit && hit->pressed == &object && answersPress) return UiTarget{object, point, false};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<UiHit> Raycast(Vec2 screenPoint) {
    Ref<Object> front;
    VisitScreenCanvases([&](const UiRect& rect, const UiView& view) {
        // The last hit stays, so this relies on the visit going from back to front.
        if (StopsTouch(rect, view, screenPoint)) front = rect.Owner();
    });
    if (!front) return std::nullopt;
    // Both handlers may be null, when something stops the touch but nothing answers it. That still
    // differs from no hit, which lets Begin try the joysticks.
    return UiHit{front, NearestHandling<PointerHandler>(front), NearestHandling<DragHandler>(front)};
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    const auto collect = [&](const UiRect& rect, const UiView& view) {
        const Ref<Label> label = rect.GetParts().graphic.As<Label>();
        if (!label || !label->IsEnabled() || label->Text().empty()) return;
        const Rect shown = ShownPart(ScreenBounds(view.toScreen, rect.LocalRect()), view);
        // The alphas multiply: 0.5 on the label and 0.4 from its groups make 0.2, which is left
        // out.
        if (IsEmpty(shown) || label->color.a * view.groups.alpha < kReadableAlpha) return;
        texts.push_back({label->PlainText(), rect.Owner(), shown.Center()});
    };
    if (const Ref<Camera> camera = Camera::Main()) VisitWorldCanvases(*camera, collect);
    VisitScreenCanvases(collect);
    return texts;
}

std::vector<UiTarget> Targets() {
    std::vector<UiTarget> targets;
    VisitScreenCanvases([&](const UiRect& rect, const UiView& view) {
        if (!view.groups.interactable || !view.groups.blocksTouches || !TakesTouches(rect.Owner())) return;
        const Rect shown = ShownPart(rect.ScreenRect(), view);
        if (IsEmpty(shown)) return;
        // Takes up to fifteen raycasts a widget, each a visit to the screen canvases, so the cheap
        // tests come first.
        if (const std::optional<UiTarget> target = FindUncoveredSpot(rect.Owner(), shown)) targets.push_back(*target);
    });
    return targets;
}

std::optional<Vec2> ScreenPointOf(const Object& object) {
    if (const Ref<Canvas> canvas = object.GetInParents<Canvas>(); canvas && canvas->IsScreenSpace()) {
        const Ref<UiRect> rect = object.Get<UiRect>();
        // Objects on a screen canvas already lie in screen pixels, since FitToScreen places the
        // canvas in them; the others go through the camera.
        return rect ? rect->ScreenRect().Center() : Vec2(object.Position());
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(object.Position());
    // A depth of zero or less is not in front of the camera, so there is no point to give.
    return point.z > 0 ? std::optional(Vec2(point)) : std::nullopt;
}

void BeginFrame() {
    // Sizes must be right before the touches are cast against them.
    Canvas::FitAll();
    // Whatever one tap does, such as a purchase that saves in several steps, reaches the disk whole or not at all.
    const Store::Transaction transaction;
    for (const Touch& touch : Input::Touches()) Dispatch(touch);
}

void EndFrame() {
    LayoutGroup::RebuildDirty();
}

}  // namespace engine::EventSystem
