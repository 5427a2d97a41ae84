/*
 * Switches the faces of a group so that showing one hides the one shown before. Show goes to the
 * group's ChangeTab, which records the new current and calls SetVisible on it, and SetVisible
 * works through the effect or the object itself.
 */
#include "framework/widgets/UIToggle.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace UISystems {

void UIToggleGroup::ChangeTab(UIToggle& toggle) {
    // A toggle that is still waking must not be switched off and on again.
    if (current && current != &toggle) current->SetVisible(false);
    current = toggle;
    toggle.SetVisible(true);
}

void UIToggleGroup::HideTab(UIToggle& toggle) {
    // Hiding a toggle that is not current leaves the record alone, so the face on screen stays the
    // group's current one.
    if (current == &toggle) current = nullptr;
    toggle.SetVisible(false);
}

void UIToggleEffect::Visable() {
    Owner().SetActive(true);
}

void UIToggleEffect::Disable() {
    Owner().SetActive(false);
}

bool UIToggle::Visible() const {
    return Owner().IsActive();
}

void UIToggle::SetVisible(bool visible) {
    if (effect) {
        visible ? effect->Visable() : effect->Disable();
    } else {
        Owner().SetActive(visible);
    }
}

void UIToggle::Wake() {
    if (!group) {
        LOG_ERROR("sg toggle group null {}", Owner().Name());
    } else if (!group->Current()) {
        Show();
    } else if (group->Current() != this) {
        Owner().SetActive(false);
    }
}

void UIToggleSwitch::SetValue(bool isOn) {
    value = isOn;
    UpdateToggle();
}

void UIToggleSwitch::UpdateToggle() {
    (value ? ToggleOn : ToggleOff)->Show();
    OnChangeValue.Raise(value);
}

}  // namespace UISystems
