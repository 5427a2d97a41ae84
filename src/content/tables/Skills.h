#pragma once

#include "engine/core/Shared.h"

namespace Corvex {
class SkillDatabase;
}

namespace content {

// What level-ups and the conveyor's skill cards offer.
engine::Shared<Corvex::SkillDatabase> PassiveSkillTable();

}  // namespace content
