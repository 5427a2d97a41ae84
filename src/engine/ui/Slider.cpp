/*
 * Keeps a value within its range and shows it; drags and range changes also go through SetValue,
 * which clamps, updates the fill and handle and raises the event.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float newValue) {
    const float before = std::exchange(value, std::isnan(newValue) ? minValue : Clamp(newValue, minValue, maxValue));
    if (fill) fill->fillAmount = NormalizedValue();
    if (handle) handle->SetAnchor({NormalizedValue(), 0.5f});
    // After SetRange the shown share may differ while the value, and so the listeners, stay
    // undisturbed.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    const Rect track = GetRect().LocalRect();
    const float share = InverseLerp(track.min.x, track.max.x, GetRect().ScreenToLocal(pointer.position).x);
    SetValue(Lerp(minValue, maxValue, share));
}

}  // namespace engine
