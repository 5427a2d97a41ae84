/*
 * Collects touch, key and text events as they are fed in and turns them, once a frame, into a
 * snapshot that the getters read. The Feed calls touch only the pending side: the queue, the
 * fingers known to be down and the pending strings. BeginFrame replays the queue through TryApply,
 * and events that cannot show yet stay queued for a later frame. SetOverUi counts for the current
 * frame and must come after BeginFrame, which empties its list.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Static.h"

namespace engine {
namespace {

struct FingerEvent {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

struct InputState {
    std::vector<FingerEvent> queue;
    std::vector<FingerEvent> fingersDown;  // as fed, which may be ahead of `touches`
    std::vector<Touch> touches;
    std::vector<int> fingersOverUi;
    Vec2 pointer{};
    std::string pendingText;
    std::string typedText;
    std::string pendingKeys;
    std::string pressedKeys;
    bool wantsText = false;
};

Static<InputState> state;

bool Holds(const std::vector<int>& fingers, int fingerId) {
    return std::ranges::find(fingers, fingerId) != fingers.end();
}

// Applies an event to this frame's touches, unless its finger has already begun or ended in this frame.
bool TryApply(const FingerEvent& event) {
    const auto touch = std::ranges::find(state->touches, event.fingerId, &Touch::fingerId);
    // A finger without a touch can only be beginning here, since moves and ends are queued just
    // for fingers that are down.
    if (touch == state->touches.end()) {
        state->touches.push_back({.fingerId = event.fingerId, .position = event.position});
        return true;
    }
    // Moves within a frame merge, but an end after a move waits, so that the move gets a frame of
    // its own. Down at x 10, moves to 12 and 15 and a release at 15, all fed together, show as
    // Began at 10, Moved with a delta of 5, then Ended.
    const bool endsAfterMove = touch->phase == TouchPhase::Moved && event.phase != TouchPhase::Moved;
    if (touch->phase == TouchPhase::Began || touch->IsOver() || endsAfterMove) {
        return false;
    }
    touch->phase = event.phase;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return state->touches;
}

std::optional<Touch> Input::FirstTouch() {
    return state->touches.empty() ? std::nullopt : std::optional(state->touches.front());
}

bool Input::PrimaryPressed() {
    const auto touch = FirstTouch();
    return touch && touch->phase == TouchPhase::Began;
}

// Also true in the frame of the press. When the oldest touch goes, the next one takes over and may
// be held without ever having counted as pressed.
bool Input::PrimaryHeld() {
    const auto touch = FirstTouch();
    return touch && !touch->IsOver();
}

bool Input::PrimaryReleased() {
    const auto touch = FirstTouch();
    return touch && touch->IsOver();
}

Vec2 Input::PointerPosition() {
    return state->pointer;
}

bool Input::IsOverUi(int fingerId) {
    return Holds(state->fingersOverUi, fingerId);
}

bool Input::KeyPressed(char letter) {
    return state->pressedKeys.find(letter) != std::string::npos;
}

const std::string& Input::TypedText() {
    return state->typedText;
}

bool Input::WantsText() {
    return state->wantsText;
}

void Input::FeedDown(int fingerId, Vec2 position) {
    FeedUp(fingerId, position);  // in case the device lost the release
    state->fingersDown.push_back({fingerId, TouchPhase::Began, position});
    state->queue.push_back(state->fingersDown.back());
}

void Input::FeedMove(int fingerId, Vec2 position) {
    const auto finger = std::ranges::find(state->fingersDown, fingerId, &FingerEvent::fingerId);
    if (finger != state->fingersDown.end() && finger->position != position) {
        finger->position = position;
        state->queue.push_back({fingerId, TouchPhase::Moved, position});
    }
}

void Input::FeedUp(int fingerId, Vec2 position) {
    if (std::erase_if(state->fingersDown, [&](const FingerEvent& down) { return down.fingerId == fingerId; }) > 0) {
        state->queue.push_back({fingerId, TouchPhase::Ended, position});
    }
}

void Input::CancelTouches() {
    // Emptying the list makes later moves and releases of these fingers count for nothing until
    // they go down again. Events already queued still play out before the cancel.
    for (const FingerEvent& finger : std::exchange(state->fingersDown, {})) {
        state->queue.push_back({finger.fingerId, TouchPhase::Canceled, finger.position});
    }
}

void Input::FeedText(std::string_view text) {
    state->pendingText += text;
}

void Input::FeedKey(char letter) {
    state->pendingKeys += letter;
}

void Input::BeginFrame() {
    std::erase_if(state->touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state->touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Once one event of a finger has to wait, its later ones wait too, or they would overtake it.
    // Other fingers carry on.
    std::vector<int> waitingFingers;
    for (const FingerEvent& event : std::exchange(state->queue, {})) {
        if (Holds(waitingFingers, event.fingerId) || !TryApply(event)) {
            waitingFingers.push_back(event.fingerId);
            state->queue.push_back(event);
        }
    }
    if (!state->touches.empty()) {
        state->pointer = state->touches.front().position;
    }
    state->fingersOverUi.clear();
    state->typedText = std::exchange(state->pendingText, {});
    state->pressedKeys = std::exchange(state->pendingKeys, {});
}

void Input::SetOverUi(int fingerId) {
    state->fingersOverUi.push_back(fingerId);
}

void Input::SetWantsText(bool wanted) {
    state->wantsText = wanted;
}

}  // namespace engine
