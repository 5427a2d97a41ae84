#pragma once

#include <string>

#include "engine/core/Log.h"

// Something that a skill does once.
class ISkillAction {
public:
    virtual ~ISkillAction() = default;
    virtual void Execute() = 0;
};

// Announces a hero in the log.
class SpawnHeroAction : public ISkillAction {
public:
    explicit SpawnHeroAction(std::string id) : heroId(std::move(id)) {}

    void Execute() override { LOG_INFO("Spawn Hero with ID: {}", heroId); }

private:
    std::string heroId;
};
