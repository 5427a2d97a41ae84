#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace TemplateSystems {

// The arrangements of stones that later chapters put on the board, in the order they come round.
struct StonePatternData {
    struct StonePattern {
        std::string patternName;
        engine::List<engine::Vec2i> stonePositions;  // row, column
    };

    // Null when there is none at that index.
    const StonePattern* GetPattern(int index) const { return patterns.HasIndex(index) ? &patterns[index] : nullptr; }

    engine::List<StonePattern> patterns;
};

}  // namespace TemplateSystems
