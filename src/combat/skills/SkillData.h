#pragma once

#include <string>

#include "combat/skills/AbilityType.h"
#include "combat/skills/SkillType.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"

namespace Corvex {

class SkillEffect;

// One skill of the game's tables.
struct SkillData {
    const std::string& IconOrId() const { return IdIcon.empty() ? Id : IdIcon; }

    std::string Id;
    std::string IdIcon;
    std::string skillName;
    // At least one. The first also describes the skill on its card.
    engine::List<engine::Shared<SkillEffect>> effects;
    AbilityType abilityType = AbilityType::Active;
    SkillType skillType = SkillType::SpawnHero;
    // A hero skill is offered in the chapters after this one.
    int chapterIndexRepair = 0;
    // The chapter the player must have reached for a level-up to offer it.
    int IndexLevelUnlock = 0;
};

using SkillList = engine::List<engine::Shared<SkillData>>;

// A skill at some level.
struct SkillSpec {
    static constexpr int kMaxLevel = 5;

    bool IsMaxLevel() const { return level == kMaxLevel; }
    void LevelUpSkill() { ++level; }

    int level = 0;
    engine::Shared<SkillData> skillData;
};

}  // namespace Corvex
