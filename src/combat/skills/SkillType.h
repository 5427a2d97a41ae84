#pragma once

// How a skill card is presented.
enum class SkillType { SpawnHero, UpgradeSkill, Resource, SpecialAbility };
