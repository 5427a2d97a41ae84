/*
 * Edits a short text of digits from typed keys while it has the focus. A click gives the focus;
 * Enter, a touch beginning outside or disabling takes it away, and the label is refreshed along
 * the way.
 */
#include "engine/ui/NumberField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace engine {

void NumberField::SetText(std::string value) {
    text = std::move(value);
    Show();
}

void NumberField::OnPointerClick(const PointerEvent&) {
    SetFocused(true);
}

void NumberField::Update() {
    if (!focused) return;
    for (const char key : Input::TypedText()) {
        // Checked for every key, because an Enter among them ends the typing and the rest must be
        // ignored.
        if (focused) Type(key);
    }
    const bool touchedElsewhere = std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !GetRect().ContainsScreenPoint(touch.position);
    });
    if (touchedElsewhere) SetFocused(false);
}

void NumberField::OnDisable() {
    SetFocused(false);
}

void NumberField::SetFocused(bool value) {
    // Asking for text input is switched only on a real change, so disabling a field that was not
    // focused leaves the input alone.
    if (std::exchange(focused, value) == value) return;
    Input::SetWantsText(value);
    Show();
}

void NumberField::Type(char key) {
    // A minus sign is accepted only as the first character, and it counts towards the limit.
    const bool belongs = (key >= '0' && key <= '9') || (key == '-' && text.empty());
    if (belongs && std::ssize(text) < characterLimit) text += key;
    if (key == Input::kBackspace && !text.empty()) text.pop_back();
    if (key == Input::kEnter) SetFocused(false);
    Show();
}

void NumberField::Show() {
    if (label) label->SetText(focused ? text + "|" : text);
}

}  // namespace engine
