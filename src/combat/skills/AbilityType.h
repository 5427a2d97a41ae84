#pragma once

namespace Corvex {

// Which list a skill belongs to.
enum class AbilityType { Active, Passive, Hero, Special };

}  // namespace Corvex
