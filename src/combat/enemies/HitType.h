#pragma once

// How a blow landed. Each value's name is also the name of the floating text that shows its damage.
enum class HitType { Hit = 0, HitResist = 1, HitWeakness = 2 };
