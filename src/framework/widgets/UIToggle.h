#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace UISystems {

class UIToggle;

// Keeps one of its toggles visible at a time.
class UIToggleGroup : public engine::Component {
public:
    engine::Ref<UIToggle> Current() const { return current; }
    void ChangeTab(UIToggle& toggle);
    void HideTab(UIToggle& toggle);

private:
    engine::Ref<UIToggle> current;
};

// The way a toggle comes and goes.
class UIToggleEffect : public engine::Component {
public:
    virtual void Visable();
    virtual void Disable();
};

// One face of a group. The first to wake is shown, and the others hide themselves.
class UIToggle : public engine::Component {
public:
    engine::Ref<UIToggleGroup> group;
    // Without one, the toggle switches its own object.
    engine::Ref<UIToggleEffect> effect;

    void Show() { group->ChangeTab(*this); }
    void Hide() { group->HideTab(*this); }
    bool Visible() const;
    void SetVisible(bool visible);

private:
    void Wake() override;
};

// An on-off switch made of two faces of one group.
class UIToggleSwitch : public engine::Component {
public:
    engine::Ref<UIToggle> ToggleOn;
    engine::Ref<UIToggle> ToggleOff;
    // Raised by every SetValue, changed or not.
    engine::Event<bool> OnChangeValue;

    bool Value() const { return value; }
    void SetValue(bool isOn);
    void UpdateToggle();

private:
    bool value = true;
};

}  // namespace UISystems
