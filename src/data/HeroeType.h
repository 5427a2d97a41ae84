#pragma once

// The hero characters that can be placed in a slot to fight.
enum class HeroeType { Main, LightningMaster, FireMage, Ninja, Archer, IceWitch, Berserker, Lancer, GlacierArcher };
