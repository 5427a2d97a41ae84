/*
 * Hangs a world-space bar over an object and gives its slider, fill and label to a HealthBarUI,
 * which is added to the bar's own canvas object, not to the owner.
 */
#include "content/prefabs/HealthBar.h"

#include "content/kit/Kit.h"

using namespace engine;

namespace content {

HealthBarUI& AddHealthBar(Object& owner, const HealthBarOptions& options) {
    constexpr float kThickness = 20;
    constexpr float kThicknessWithNumber = 34;
    // The width comes in metres and is turned into canvas units here, while the thickness is in
    // those units already.
    const Vec2 size{options.width / kMetresPerUnit, options.hasNumber ? kThicknessWithNumber : kThickness};
    const WorldBar widget =
        AddWorldBar(owner, "HealthBar", kUp * options.height, size, {.text = options.hasNumber ? "0" : ""});
    widget.group.alpha = options.alwaysShown ? 1.0f : 0.0f;

    return widget.canvas.Owner().Add<HealthBarUI>([&](HealthBarUI& bar) {
        bar.healthSlider = widget.bar.slider;
        bar.fillImage = widget.bar.fill;
        bar.healthText = widget.bar.label;
        bar.isAutoShowText = !options.alwaysShown;
        bar.highHealthColor = UiColors::Green;
        bar.lowHealthColor = UiColors::Red;
    });
}

}  // namespace content
