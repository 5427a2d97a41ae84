/*
 * Turns a level into a number through the effect's curve, and into the text that goes with that
 * level.
 */
#include "combat/skills/SkillEffect.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/NumberText.h"

using namespace engine;

namespace Corvex {

float PassiveSkillEffect::GetEffectValue(int level) const {
    // With 1.5 from the curve and a `value` of 0.125, 0.1875 becomes 18.75, rounds to 19 and comes
    // back as 0.19.
    return Round(ScalingFunction.Evaluate(static_cast<float>(level)) * value * 100) / 100;
}

std::string PassiveSkillEffect::GetEffectValueString(int level) const {
    for (const EffectDescription& special : specialDescriptions) {
        if (special.level == level) return special.description;
    }
    const float shown = GetEffectValue(level) * (isPercentageFormat ? 100 : 1);
    return fmt::format(fmt::runtime(description), ToText(shown));
}

float PassiveSkillEffect::GetDeltaEffectValue(int levelSkill) const {
    // Both sides are already rounded, so the steps add up to the value shown. Level 0 has nothing
    // before it and gives its whole value.
    return GetEffectValue(levelSkill) - (levelSkill > 0 ? GetEffectValue(levelSkill - 1) : 0);
}

float HeroSummonSkillEffect::GetEffectValue(int level) const {
    return ScalingFunction.Evaluate(static_cast<float>(level));
}

std::string HeroSummonSkillEffect::GetEffectValueString(int level) const {
    return heroDescriptions.HasIndex(level - 1) ? heroDescriptions[level - 1].description : "";
}

}  // namespace Corvex
