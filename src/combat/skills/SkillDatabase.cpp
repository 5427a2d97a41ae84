/*
 * Looks skills up by position or by id, and finds the heroes a chapter offers by following each
 * hero skill through its first effect to the character it summons.
 */
#include "combat/skills/SkillDatabase.h"

#include "combat/heroes/Character.h"
#include "combat/heroes/PlayerController.h"
#include "combat/skills/SkillEffect.h"
#include "engine/core/Log.h"

using namespace engine;

namespace Corvex {

Shared<SkillData> SkillDatabase::GetSkill(int index) const {
    if (skilldatabase.HasIndex(index)) return skilldatabase[index];
    LOG_ERROR("Skill index {} is out of range!", index);
    return nullptr;
}

Shared<SkillData> SkillDatabase::GetSkill(const std::string& id) const {
    return skilldatabase.Find([&](const Shared<SkillData>& skill) { return skill->Id == id; });
}

List<std::string> SkillDatabase::GetUnlockedHeroIds(int chapterIndex) const {
    List<std::string> ids;
    for (const Shared<SkillData>& skill : skilldatabase) {
        // A hero skill whose value is 2 is passed over in chapter 2 and counts from chapter 3 on.
        if (skill->abilityType != AbilityType::Hero || skill->chapterIndexRepair >= chapterIndex) continue;
        if (const auto summon = skill->effects.front().As<HeroSummonSkillEffect>()) {
            ids.Add(PlayerController::Instance()->GetCharacter(summon->HeroeType())->Id());
        }
    }
    return ids;
}

}  // namespace Corvex
