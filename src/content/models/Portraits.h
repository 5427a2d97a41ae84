#pragma once

namespace content {

// Registers pictures of the figures as sprites, each drawn when it is first shown:
// - "portraits/hero_0" (the rider) to "portraits/hero_5", which are also "icons/Hero_0" to "icons/Hero_5";
// - "portraits/hero_0_full" and "portraits/hero_0_mounted": the whole rider, on foot and on horseback;
// - "portraits/enemy_Walker" and so on for every kind, "portraits/guard" and "portraits/archer".
void RegisterPortraits();

}  // namespace content
