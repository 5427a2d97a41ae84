#pragma once

#include <string>

#include "combat/skills/SkillData.h"

namespace Corvex {

// A table of skills.
class SkillDatabase {
public:
    explicit SkillDatabase(SkillList skills = {}) : skilldatabase(std::move(skills)) {}

    // Both give null for a skill that is not there.
    engine::Shared<SkillData> GetSkill(int index) const;
    engine::Shared<SkillData> GetSkill(const std::string& id) const;
    int GetSkillCount() const { return skilldatabase.Count(); }
    const SkillList& GetAllSkills() const { return skilldatabase; }

    // No hero is tied to one chapter.
    std::string GetHeroesUnlockedAtChapter(int /*chapterIndex*/) const { return {}; }
    // The heroes that the hero skills on offer in that chapter summon.
    engine::List<std::string> GetUnlockedHeroIds(int chapterIndex) const;

private:
    SkillList skilldatabase;
};

}  // namespace Corvex
