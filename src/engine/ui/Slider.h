#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Image;

// A value in a range, shown from left to right. Most sliders are bars that only show; an interactable one follows
// the finger.
class Slider final : public UiComponent, public DragHandler {
public:
    Event<float> onValueChanged;
    // Its fill amount follows the value.
    Ref<Image> fill;
    // Optional: its anchor slides across its parent.
    Ref<UiRect> handle;
    bool interactable = false;

    float Value() const { return value; }
    // Clamps to the range. Not-a-number counts as the minimum.
    void SetValue(float newValue);
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(minValue, max); }
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    bool AcceptsDrags() const override { return interactable; }
    void OnDragPossible(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerEvent& pointer) override;

private:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};

}  // namespace engine
