#pragma once

#include <string>

#include "combat/skills/SkillType.h"
#include "data/ElementType.h"
#include "engine/core/List.h"

// A skill as the level-up screen offers it.
struct SkillCardData {
    std::string cardId;
    std::string iconId;
    std::string cardName;
    std::string description;
    SkillType skillType = SkillType::SpawnHero;
    int requiredLevel = 0;
    float skillValue = 0;
    int starCount = 0;
    ElementType elementType = ElementType::None;
};

// A fixed list of skill cards. A chapter's layout and waves are an Ostrel::LevelConfig.
struct LevelConfig {
    engine::List<SkillCardData> skillCards;
};
