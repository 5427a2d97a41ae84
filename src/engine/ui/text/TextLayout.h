#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/TextStyle.h"

namespace engine {

struct PlacedGlyph {
    char32_t code;
    std::optional<Color> color;  // from a tag
    Vec2 origin;
};

// A text broken into lines and placed in a rectangle.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // without the spaces
    float fontSize = 0;               // after shrinking
    int lineCount = 0;
    Vec2 size{0};
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& area);
std::string StripTags(std::string_view text);

}  // namespace engine
