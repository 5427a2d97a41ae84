#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Object;
}

// How a hero or a weapon shows that it has grown stronger.
namespace Corvex::Combat::UpgradeEffects {

void Bounce(engine::Object& object, float fromScale, float toScale, float seconds);
void Sparkle(std::string_view particleName, engine::Vec3 position, float scale);

}  // namespace Corvex::Combat::UpgradeEffects
