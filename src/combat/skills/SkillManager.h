#pragma once

#include <string>

#include "combat/skills/SkillData.h"
#include "data/tables/SkillCardData.h"
#include "framework/Singletons.h"

struct HeroCardData;

namespace Corvex {

class SkillDatabase;

// Keeps the skills learned in this run, turns them into the run's stat factors, and draws what a level-up offers.
// A skill sets its factor rather than adding to it, so whatever was applied last holds.
class SkillManager : public ManualSingletonMono<SkillManager> {
public:
    using Specs = engine::List<engine::Shared<SkillSpec>>;

    // Must hold every skill that a level-up can offer.
    engine::Shared<SkillDatabase> database;

    const engine::Shared<SkillDatabase>& Database() const { return database; }
    // In the order first learned.
    const Specs& GetSkills() const { return _lstSkill; }
    // Null for a skill that is not learned.
    engine::Shared<SkillSpec> GetSkill(const engine::Shared<SkillData>& skill) const;
    Specs GetListSkillWithType(AbilityType type) const;

    // Both forget what was learned.
    void Initialize() { Reload(); }
    void Reload() { _lstSkill.clear(); }

    // Learning a skill again raises its level, without limit.
    void LearnSkill(const std::string& id);
    void LearnSkill(const engine::Shared<SkillData>& skillData);
    // Applies a conveyor card's skill at the level of the card's rarity, without learning it.
    void ApplyPassiveEffects(const HeroCardData& cardData);
    static int LevelOf(const HeroCardData& cardData);

    // Three different unlocked skills whatever `num` is, or all of them when there are fewer.
    SkillList GetRandomSkills(int num) const;
    engine::List<SkillCardData> GetAvailableSkillCards() const;

private:
    void ApplyPassiveEffects(const SkillSpec& spec);
    void ApplyHeroesSkill(const SkillSpec& spec);
    SkillCardData ConvertToSkillCardData(const engine::Shared<SkillData>& skill) const;
    bool IsFullSkill(AbilityType type) const;
    SkillList GetSkillHeroDataLearned() const { return LearnedBelowMaxLevel(AbilityType::Hero); }
    SkillList GetSkillPassiveDataLearned() const { return LearnedBelowMaxLevel(AbilityType::Passive); }
    SkillList LearnedBelowMaxLevel(AbilityType type) const;

    Specs _lstSkill;
};

}  // namespace Corvex
