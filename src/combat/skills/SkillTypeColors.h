#pragma once

#include "combat/skills/SkillType.h"
#include "data/tables/RarityTypeColors.h"

// The background colour of a card for each type of skill.
struct SkillTypeColors : RarityColorTable<SkillType> {};
