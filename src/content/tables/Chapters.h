#pragma once

#include "engine/core/Shared.h"

namespace Ostrel {
struct LevelConfigSO;
}

namespace content {

// Every chapter's waves and gates.
engine::Shared<Ostrel::LevelConfigSO> Chapters();

}  // namespace content
