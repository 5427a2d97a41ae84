/*
 * Learning a skill adds it at level 1 or raises the level it has, then writes the values of its
 * effects into the run's stats through GameManager. Offers go the other way: unlocked skills are
 * drawn from the passive table in DataManager and turned into cards, with the learned list
 * supplying the stars and the level to describe. Both paths meet in `_lstSkill`, whose entries are
 * shared, so raising a level through a found entry changes the list itself.
 */
#include "combat/skills/SkillManager.h"

#include "combat/heroes/Character.h"
#include "combat/heroes/PlayerController.h"
#include "combat/skills/SkillDatabase.h"
#include "combat/skills/SkillEffect.h"
#include "data/DataManager.h"
#include "data/Define.h"
#include "data/HeroCardData.h"
#include "engine/core/Random.h"
#include "run/GameManager.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace Corvex {
namespace {

constexpr int kSkillsOnOffer = 3;

// Only a hero-spawning skill whose first effect summons a hero has an element, and it is the
// element of that hero's character. The rest get None.
ElementType ElementOf(const SkillData& skill) {
    const auto summon = skill.effects.front().As<HeroSummonSkillEffect>();
    if (skill.skillType != SkillType::SpawnHero || !summon) return ElementType::None;
    return PlayerController::Instance()->GetCharacter(summon->HeroeType())->ElementType();
}

}  // namespace

Shared<SkillSpec> SkillManager::GetSkill(const Shared<SkillData>& skill) const {
    // Compares the pointers, not the ids, so a copy of a skill's data would count as a different
    // skill.
    return _lstSkill.Find([&](const Shared<SkillSpec>& spec) { return spec->skillData == skill; });
}

SkillManager::Specs SkillManager::GetListSkillWithType(AbilityType type) const {
    return _lstSkill.Where([type](const Shared<SkillSpec>& spec) { return spec->skillData->abilityType == type; });
}

void SkillManager::LearnSkill(const std::string& id) {
    LOG_ERROR("LearnSkill {}", id);
    if (const Shared<SkillData> skill = database->GetSkill(id)) LearnSkill(skill);
}

void SkillManager::LearnSkill(const Shared<SkillData>& skillData) {
    Shared<SkillSpec> spec = GetSkill(skillData);
    if (spec) {
        spec->LevelUpSkill();
    } else {
        spec = Share(SkillSpec{.level = 1, .skillData = skillData});
        _lstSkill.Add(spec);
        LOG_ERROR("_lstSkill ");
    }
    // This comes after the level has changed, so the stats get the value of the new level.
    ApplyPassiveEffects(*spec);
}

int SkillManager::LevelOf(const HeroCardData& cardData) {
    // The rarities count from 0 and the levels from 1, so a rarity of 2 gives level 3.
    return static_cast<int>(cardData.RarityType) + 1;
}

void SkillManager::ApplyPassiveEffects(const HeroCardData& cardData) {
    ApplyPassiveEffects(SkillSpec{.level = LevelOf(cardData), .skillData = cardData.SkillData});
}

void SkillManager::ApplyPassiveEffects(const SkillSpec& spec) {
    for (const Shared<SkillEffect>& effect : spec.skillData->effects) {
        const auto passive = effect.As<PassiveSkillEffect>();
        // This is the whole value at that level, not the step from the one before, because the
        // stat is set and not added to.
        const float value = passive->GetEffectValue(spec.level);
        LOG_ERROR("valueChange {}", value);
        GameManager::Instance()->UpdateStat(passive->statType, value);
    }
}

void SkillManager::ApplyHeroesSkill(const SkillSpec& spec) {
    if (spec.skillData->abilityType != AbilityType::Hero) return;
    const Ref<PlayerController> player = PlayerController::Instance();
    for (const Shared<SkillEffect>& effect : spec.skillData->effects) {
        const HeroeType hero = effect.As<HeroSummonSkillEffect>()->HeroeType();
        if (player->HasCharacter(hero)) player->UpgradeCharacter(hero);
    }
}

SkillList SkillManager::GetRandomSkills(int /*num*/) const {
    SkillList unlocked = DataManager::Instance()->skillPassiveDatabaseConfig->GetAllSkills().Where(
        [](const Shared<SkillData>& skill) { return skill->IndexLevelUnlock <= *DataManager::LEVEL; });
    // Shuffling first and cutting afterwards means no entry of the table is drawn twice. The list
    // is this method's own, so the order of the table is left alone.
    Random::Shuffle(unlocked);
    unlocked.resize(std::min(unlocked.Count(), kSkillsOnOffer));
    return unlocked;
}

List<SkillCardData> SkillManager::GetAvailableSkillCards() const {
    List<SkillCardData> cards;
    for (const Shared<SkillData>& skill : GetRandomSkills(kSkillsOnOffer)) cards.Add(ConvertToSkillCardData(skill));
    return cards;
}

SkillCardData SkillManager::ConvertToSkillCardData(const Shared<SkillData>& skill) const {
    const Shared<SkillSpec> learned = GetSkill(skill);
    const int learnedLevel = learned ? learned->level : 0;
    // The stars show the level he has and the text the level he would get. At level 2 the card has
    // two stars and describes level 3; a new skill has none and describes level 1.
    return {.cardId = skill->Id,
            .iconId = skill->IdIcon,
            .cardName = skill->skillName,
            .description = skill->effects.front()->GetEffectValueString(learnedLevel + 1),
            .skillType = skill->skillType,
            .starCount = learnedLevel,
            .elementType = ElementOf(*skill)};
}

bool SkillManager::IsFullSkill(AbilityType type) const {
    return GetListSkillWithType(type).Count() >= Define::LIMIT_NUMBER_SKILL;
}

SkillList SkillManager::LearnedBelowMaxLevel(AbilityType type) const {
    SkillList skills;
    for (const Shared<SkillSpec>& spec : GetListSkillWithType(type)) {
        if (!spec->IsMaxLevel()) skills.Add(spec->skillData);
    }
    return skills;
}

}  // namespace Corvex
