#pragma once

#include "engine/core/Color.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

// A set of colours that belong together.
struct ColorPalette {
    engine::List<engine::Color> colors{};
};

// Records which palette its object was painted from.
class PaletteElement : public engine::Component {
public:
    engine::Shared<ColorPalette> colorPalette;
};
