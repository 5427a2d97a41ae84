#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Align.h"

namespace engine {

// What a label does about the difference between its text and its rectangle.
enum class TextFit {
    Shrink,    // text that is too large is set smaller
    Overflow,  // it runs over the edges
    Width,     // the rectangle takes the text's width
    Height,    // the rectangle takes the text's height
};

// How a label sets its text. The outline and the shadow are shares of the size, so they scale with it.
struct TextStyle {
    float size = 40;
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    bool wrap = false;
    TextFit fit = TextFit::Shrink;
    float outline = 0;  // up to about 0.15
    float shadow = 0;   // how far a copy of the outline is dropped
    Color outlineColor = Colors::Black;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
