#pragma once

namespace Ostrel {

// What a zombie can go for. The name of each value is the tag that such objects carry.
enum class TargetType { Player, Tower, Base, Wall, HouseResource };

}  // namespace Ostrel
