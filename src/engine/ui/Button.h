#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Image;

// A rectangle that can be tapped. It squashes while pressed, in looks only, so its object's scale is free for tweens.
class Button : public UiComponent, public PointerHandler {
public:
    Event<> onClick;
    float pressedScale = 0.92f;
    bool greysWhenDisabled = true;

    // A button that is not interactable still stops the touch.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    // The image on its own object, or null.
    Ref<Image> GetImage() const;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void OnDisable() override;

protected:
    virtual void Click() { onClick.Raise(); }

private:
    void SquashTo(float scale);
    Routine Squash(float scale);

    bool interactable = true;
    RoutineHandle squashing;
};

// A button that is on or off, and shows one of two objects accordingly.
class Toggle final : public Button {
public:
    Event<bool> onValueChanged;
    Ref<Object> onFace;
    Ref<Object> offFace;

    bool IsOn() const { return isOn; }
    // Shows the right face, and raises the event when the value is a new one.
    void SetOn(bool value);

private:
    void Click() override;

    bool isOn = false;
};

}  // namespace engine
