#include "content/tables/Skills.h"

#include "combat/skills/SkillDatabase.h"
#include "combat/skills/SkillEffect.h"

using namespace engine;
using namespace Corvex;

namespace content {
namespace {

struct PassiveRow {
    // Also the name of its icon.
    std::string id;
    // Eight letters fit a conveyor card.
    std::string name;
    StatType stat;
    float perLevel;
    // {0} is the whole bonus at a level, in percent.
    std::string description;
    int unlockChapter = 0;
};

// Full steps up to five stars, and half steps from there to level 11. That also keeps armour from reaching 100%.
Curve Growth() {
    return {{0, 0}, {5, 5}, {11, 8}};
}

Shared<SkillData> Passive(const PassiveRow& row) {
    const auto effect = MakeShared<PassiveSkillEffect>();
    effect->ScalingFunction = Growth();
    effect->statType = row.stat;
    effect->value = row.perLevel;
    effect->description = row.description;
    effect->isPercentageFormat = true;
    return Share(SkillData{.Id = row.id,
                           .IdIcon = row.id,
                           .skillName = row.name,
                           .effects = {effect},
                           .abilityType = AbilityType::Passive,
                           .skillType = SkillType::UpgradeSkill,
                           .IndexLevelUnlock = row.unlockChapter});
}

}  // namespace

Shared<SkillDatabase> PassiveSkillTable() {
    using enum StatType;
    const PassiveRow rows[] = {
        {"skill_swift", "Swift", Swift, 0.12f, "Riding speed +{0}%"},
        {"skill_sharpshooter", "Deadeye", Sharpshooter, 0.2f, "Arrow Tower damage +{0}%"},
        {"skill_extra_armor", "Bulwark", ExtraArmor, -0.1f, "Damage to buildings {0}% (not Ballista)"},
        {"skill_combat_training", "Training", CombatTraining, 0.2f, "Guard damage +{0}%"},
        {"skill_shiny_armor", "Plating", ShinyArmor, 0.25f, "Guard health +{0}% after the wave"},
        {"skill_blast", "Blast", Blast, 0.2f, "Cannon Tower damage +{0}%", 1},
        {"skill_marksmanship", "Marksman", Marksmanship, 0.2f, "Archer damage +{0}%", 1},
        {"skill_toughness", "Grit", Toughness, 0.25f, "Archer health +{0}% after the wave", 1},
        {"skill_thunderstrike", "Thunder", Thunderstrike, 0.2f, "Lightning Tower damage +{0}%", 2},
    };
    SkillList skills;
    for (const PassiveRow& row : rows) skills.Add(Passive(row));
    return MakeShared<SkillDatabase>(skills);
}

}  // namespace content
