#pragma once

#include <string>

#include "combat/skills/StatType.h"
#include "data/HeroeType.h"
#include "engine/core/Curve.h"
#include "engine/core/List.h"

namespace Corvex {

// What a skill does, as a number and a text for each of its levels.
class SkillEffect {
public:
    virtual ~SkillEffect() = default;

    virtual float GetEffectValue(int level) const = 0;
    virtual std::string GetEffectValueString(int level) const = 0;

    // Read at the skill's level.
    engine::Curve ScalingFunction;
};

struct EffectDescription {
    int level = 0;
    std::string description;
};
using HeroDescription = EffectDescription;

// An effect that sets one stat.
class PassiveSkillEffect : public SkillEffect {
public:
    // The curve times `value`, to two decimals.
    float GetEffectValue(int level) const override;
    std::string GetEffectValueString(int level) const override;
    // What that level adds to the one before.
    float GetDeltaEffectValue(int levelSkill) const;

    StatType statType = StatType::Swift;
    float value = 0;
    // {0} stands for the value.
    std::string description;
    // Shows the value times 100. The percent sign belongs in the description.
    bool isPercentageFormat = false;
    // Fixed texts that replace the description at their levels.
    engine::List<EffectDescription> specialDescriptions;
};

// An effect that brings a hero onto the field, or strengthens it.
class HeroSummonSkillEffect : public SkillEffect {
public:
    float GetEffectValue(int level) const override;
    // Empty for a level that has no description.
    std::string GetEffectValueString(int level) const override;

    ::HeroeType HeroeType() const { return heroeType; }

    // In the order of the levels, from 1.
    engine::List<HeroDescription> heroDescriptions;
    ::HeroeType heroeType = ::HeroeType::Main;
};

}  // namespace Corvex
