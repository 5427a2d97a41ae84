#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"

namespace engine {
struct Material;
}

// One step of the clicker's combo.
struct ComboData {
    int clicksRequired = 0;
    float multiplier = 0;
    engine::Color Color = engine::Colors::Clear;
};

namespace Corvex {

// The settings that hold for every chapter.
struct GameConfig {
    // Logs an index that has no material, and gives null.
    engine::Shared<engine::Material> GetMaterialByRarity(int index) const;

    int baseExperience = 600;  // for each player level
    int baseExperiencePerClick = 60;
    int silverStart = 20;  // both the gold and the building resources that a level starts with
    float weaknessFactor = 0.5f;
    float resistanceFactor = 0.5f;
    engine::List<std::string> guide{
        "Zombies take <color=#FF2424>50% less damage</color> from the element which they can "
        "<color=#FFA500>resist</color>",
        "And receive <color=#33FF00>50% more damage</color> from the counter element",
    };
    engine::List<ComboData> comboTiers{{5, 2}, {50, 3}, {100, 4}, {200, 5}, {500, 6}};
    engine::Vec3 SpawnPointEnemy{0};
    float FactorPos = 1.5f;
    // Of pipe pieces, by rarity.
    engine::List<engine::Color> ColorWithRarity{{0, 1, 1, 1}, {0, 0, 1, 1},     {0.5f, 0, 1, 1}, {0, 1, 0, 1},
                                                {1, 1, 0, 1}, {1, 0.65f, 0, 1}, {1, 1, 1, 1}};
    // Of soldiers' bodies, by the rarity of their house.
    engine::List<engine::Shared<engine::Material>> MaterialRarity;
    // The battle line that soldiers jump to.
    engine::Vec3 PointBattle{0, 0, 4.5f};
};

}  // namespace Corvex
