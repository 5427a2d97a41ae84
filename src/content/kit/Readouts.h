#pragma once

#include <optional>
#include <string>

#include "content/kit/Basics.h"
#include "engine/ui/Slider.h"

// The things that show a number or a state.
namespace content {

struct IconTextOptions {
    std::string icon;
    std::string text = "0";
    float size = TextSize::Body;
    engine::Color color = UiColors::White;
    engine::Align align = engine::Align::Center;
};
struct IconText {
    engine::UiRect& root;
    engine::Image& icon;
    engine::Label& label;
};
// An icon and a text side by side, which stay together as the text changes: a price, a stat, a reward.
IconText AddIconText(Parent parent, std::string name, const Place& place, const IconTextOptions& options);
// A currency's count on a dark pill, with its icon over the left end; about 260 by 72.
IconText AddPill(Parent parent, std::string name, const Place& place, const std::string& icon, std::string text = "0");

struct BarOptions {
    engine::Color color = UiColors::Green;
    float value = 1;
    // When not empty, a label lies across the bar.
    std::string text;
    // When set, a second fill of this colour lies behind the first, to trail after it.
    std::optional<engine::Color> trail;
};
// Drive either the slider's value or the fill's amount.
struct Bar {
    engine::Slider& slider;
    engine::Image& fill;
    engine::Ref<engine::Image> trail;
    engine::Ref<engine::Label> label;
};
// From 14 of height up. Give it a fixed height, which decides its rim and its text's size.
Bar AddBar(Parent parent, std::string name, const Place& place, const BarOptions& options = {});

// A ring that fills clockwise. This is the fill, whose parent is the whole widget.
engine::Image& AddProgressRing(Parent parent, std::string name, const Place& place,
                               engine::Color color = UiColors::Green);

// A notice on the top right corner of its parent. Tinting the image recolours it.
engine::Image& AddRedDot(Parent parent, std::string name = "RedDot");

}  // namespace content
