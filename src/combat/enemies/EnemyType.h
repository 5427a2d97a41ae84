/*
 * Names the kinds of fighter and their tiers, as plain values without any logic.
 */
#pragma once

enum class EnemyType {
    NormalZombie,
    PoisonousZombie,
    TankingZombie,
    HuntingZombie,
    BoomingZombie,
    MageZombie,
    Boss_Chapter_1,
    Boss_Chapter_2,
    Boss_Chapter_3,
    // The player's own soldiers.
    Army,
};

enum class EnemyTier { Regular, Elite, Boss };
