/*
 * Holds the looks that go with a rarity level as plain data; the struct writes the enum as
 * `::Rarity` because its own method of that name hides it.
 */
#pragma once

#include <string>

#include "engine/core/Color.h"

enum class Rarity { Common, Uncomon, Rare, Epic, Legendary };

// The name and the colours of a rarity.
struct RarityData {
    ::Rarity rarity = ::Rarity::Common;
    std::string name{};
    engine::Color mainColor{};
    engine::Color textColor{};

    ::Rarity Rarity() const { return rarity; }
    const std::string& Name() const { return name; }
    engine::Color MainColor() const { return mainColor; }
    engine::Color TextColor() const { return textColor; }
};
