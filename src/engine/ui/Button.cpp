/*
 * Squashes a button's drawn scale while it is pressed and raises its click. Presses and releases
 * both go through SquashTo, which stops the running animation and starts the next from the present
 * scale, so a quick tap does not jump.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr float kSquashSeconds = 0.07f;

}  // namespace

void Button::SetInteractable(bool value) {
    interactable = value;
    if (greysWhenDisabled) GetRect().greyed = !value;
}

Ref<Image> Button::GetImage() const {
    return Owner().Get<Image>();
}

void Button::OnPointerDown(const PointerEvent&) {
    // A dimmer that closes its popup would uncover the screen's edges.
    const bool fillsScreen = GetImage() && GetImage()->FillsScreen();
    if (interactable && !fillsScreen) SquashTo(pressedScale);
}

// Does not ask for interactable, so a button switched off while held still springs back.
void Button::OnPointerUp(const PointerEvent&) {
    SquashTo(1);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) Click();
}

void Button::OnDisable() {
    squashing.Stop();
    GetRect().drawnScale = 1;
}

void Button::SquashTo(float scale) {
    squashing.Stop();
    if (GetRect().drawnScale != scale) squashing = StartRoutine(Squash(scale));
}

Routine Button::Squash(float scale) {
    const float start = GetRect().drawnScale;
    // Unscaled time keeps it moving when game time stands still.
    for (float time = Time::UnscaledDelta(); time < kSquashSeconds; time += Time::UnscaledDelta()) {
        GetRect().drawnScale = Lerp(start, scale, time / kSquashSeconds);
        co_await NextFrame{};
    }
    // The loop ends short of the goal, so this lands on it exactly.
    GetRect().drawnScale = scale;
}

void Toggle::SetOn(bool value) {
    const bool changed = std::exchange(isOn, value) != value;
    if (onFace) onFace->SetActive(value);
    if (offFace) offFace->SetActive(!value);
    if (changed) onValueChanged.Raise(value);
}

// The value and faces change before onClick is raised.
void Toggle::Click() {
    SetOn(!isOn);
    Button::Click();
}

}  // namespace engine
