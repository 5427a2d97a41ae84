#include "content/tables/Chapters.h"

#include "content/tables/Zombies.h"
#include "run/waves/LevelConfigSO.h"

namespace content {
namespace {

using Ostrel::EnemyGroup;
using Ostrel::LevelConfig;
using Ostrel::WaveConfig;
using enum SpawnDirection;

constexpr EnemyType kWalker = EnemyType::NormalZombie;
constexpr EnemyType kRunner = EnemyType::HuntingZombie;
constexpr EnemyType kBrute = EnemyType::TankingZombie;
constexpr EnemyType kBomber = EnemyType::BoomingZombie;
constexpr EnemyType kSpitter = EnemyType::PoisonousZombie;
constexpr EnemyType kBat = EnemyType::MageZombie;
constexpr EnemyType kOgre = EnemyType::Boss_Chapter_1;
constexpr EnemyType kWitch = EnemyType::Boss_Chapter_2;
constexpr EnemyType kAbomination = EnemyType::Boss_Chapter_3;

// Slots of the gate row.
constexpr int kLeftGate = 2;
constexpr int kMiddleGate = 3;
constexpr int kRightGate = 4;

// `count` of a kind, `interval` seconds apart, starting `delay` seconds after the group before.
EnemyGroup Group(int count, EnemyType kind, float interval, SpawnDirection side = Top, float delay = 0) {
    return {.enemyData = Zombie(kind),
            .count = count,
            .spawnInterval = interval,
            .delayBeforeSpawn = delay,
            .spawnDirection = side};
}

WaveConfig Wave(engine::List<EnemyGroup> groups) {
    return {.enemyGroups = std::move(groups)};
}

// clang-format off

// Walkers, head on.
LevelConfig FirstNight() {
    return {.waves = {
        Wave({Group(5, kWalker, 1.6f)}),
        Wave({Group(9, kWalker, 1.2f)}),
        Wave({Group(12, kWalker, 1.0f), Group(3, kRunner, 1.0f, Top, 6)}),
    }};
}

// The first flanks and the first gate.
LevelConfig Flanks() {
    return {.waves = {
        Wave({Group(8, kWalker, 1.2f)}),
        Wave({Group(10, kWalker, 1.0f), Group(5, kRunner, 0.8f, TopLeft, 4)}),
        Wave({Group(12, kWalker, 0.8f), Group(6, kRunner, 0.7f, TopRight, 3), Group(1, kBrute, 0, Top, 4)}),
        Wave({Group(16, kWalker, 0.7f), Group(6, kRunner, 0.7f, TopLeft, 2), Group(3, kBrute, 3, Top, 4)}),
    }, .multiplicationGateDatas = {{kMiddleGate, 2}}};
}

// Bombers, and the ogre.
LevelConfig PowderAndClub() {
    return {.waves = {
        Wave({Group(12, kWalker, 0.9f)}),
        Wave({Group(14, kWalker, 0.8f), Group(4, kBomber, 2, Top, 3)}),
        Wave({Group(16, kWalker, 0.7f), Group(8, kRunner, 0.6f, TopRight, 3), Group(4, kBomber, 1.5f, TopLeft, 3)}),
        Wave({Group(20, kWalker, 0.6f), Group(3, kBrute, 2.5f, Top, 3), Group(1, kOgre, 0, Top, 6)}),
    }, .multiplicationGateDatas = {{kLeftGate, 2}, {kRightGate, 2}}};
}

// Spitters, who keep their distance.
LevelConfig Bile() {
    return {.waves = {
        Wave({Group(14, kWalker, 0.8f), Group(2, kSpitter, 2, Top, 4)}),
        Wave({Group(16, kWalker, 0.7f), Group(6, kSpitter, 1.5f, TopLeft, 3)}),
        Wave({Group(14, kRunner, 0.5f, TopRight), Group(16, kWalker, 0.6f, Top, 2)}),
        Wave({Group(22, kWalker, 0.5f), Group(4, kBrute, 2, Top, 2), Group(6, kSpitter, 1.2f, Right, 3)}),
        Wave({Group(28, kWalker, 0.45f), Group(8, kSpitter, 1, TopLeft, 2), Group(6, kBomber, 1.2f, TopRight, 4)}),
    }, .multiplicationGateDatas = {{kLeftGate, 2}, {kRightGate, 3}}};
}

// Bats, and stones on the board.
LevelConfig Wings() {
    return {.waves = {
        Wave({Group(16, kWalker, 0.7f), Group(3, kBat, 1.5f, Top, 3)}),
        Wave({Group(18, kWalker, 0.6f), Group(8, kBat, 1, TopRight, 3)}),
        Wave({Group(16, kRunner, 0.5f, TopLeft), Group(5, kBrute, 2, Top, 1), Group(6, kBat, 1, Right, 4)}),
        Wave({Group(30, kWalker, 0.4f), Group(8, kSpitter, 1, Top, 3), Group(8, kBat, 0.8f, Left, 3)}),
        Wave({Group(36, kWalker, 0.35f), Group(14, kBat, 0.6f, TopLeft, 3), Group(6, kBrute, 1.5f, TopRight, 3)}),
    }, .multiplicationGateDatas = {{kLeftGate, 3}, {kRightGate, 2}}};
}

// The witch.
LevelConfig Coven() {
    return {.waves = {
        Wave({Group(18, kWalker, 0.6f), Group(4, kSpitter, 1.5f, Top, 3)}),
        Wave({Group(14, kWalker, 0.6f, TopLeft), Group(14, kWalker, 0.6f, TopRight)}),
        Wave({Group(26, kWalker, 0.45f), Group(8, kBomber, 1, Top, 3), Group(8, kBat, 0.8f, Right, 2)}),
        Wave({Group(24, kRunner, 0.35f), Group(7, kBrute, 1.5f, Top, 2), Group(8, kSpitter, 1, Left, 3)}),
        Wave({Group(46, kWalker, 0.3f), Group(10, kSpitter, 1, TopRight, 3), Group(10, kBat, 0.7f, TopLeft, 2)}),
        Wave({Group(44, kWalker, 0.3f), Group(12, kBat, 0.7f, Top, 3), Group(1, kWitch, 0, Top, 5)}),
    }, .multiplicationGateDatas = {{kLeftGate, 3}, {kRightGate, 3}}};
}

// Attacks from the sides and from behind.
LevelConfig Surrounded() {
    return {.waves = {
        Wave({Group(16, kWalker, 0.6f), Group(6, kRunner, 0.8f, Left, 3)}),
        Wave({Group(22, kWalker, 0.5f), Group(10, kRunner, 0.6f, Right, 3)}),
        Wave({Group(28, kWalker, 0.4f), Group(6, kBomber, 1.2f, Left, 2), Group(8, kWalker, 0.8f, DownRight, 3)}),
        Wave({Group(34, kWalker, 0.35f), Group(8, kBrute, 1.4f, Top, 2), Group(10, kBat, 0.7f, DownLeft, 3)}),
        Wave({Group(40, kWalker, 0.3f), Group(20, kRunner, 0.4f, Random, 2), Group(8, kSpitter, 1, Top, 3)}),
        Wave({Group(60, kWalker, 0.25f), Group(16, kRunner, 0.5f, Left, 3), Group(16, kRunner, 0.5f, Right)}),
    }, .multiplicationGateDatas = {{kLeftGate, 2}, {kRightGate, 4}}};
}

// Brutes in ranks, with two ogres behind them.
LevelConfig HeavyFeet() {
    return {.waves = {
        Wave({Group(18, kWalker, 0.6f), Group(2, kBrute, 3, Top, 3)}),
        Wave({Group(22, kWalker, 0.5f), Group(6, kBrute, 1.8f, Top, 2)}),
        Wave({Group(28, kRunner, 0.35f), Group(10, kBomber, 0.9f, TopLeft, 3)}),
        Wave({Group(12, kBrute, 1.1f), Group(12, kSpitter, 0.9f, Top, 2), Group(10, kBat, 0.7f, Right, 3)}),
        Wave({Group(50, kWalker, 0.28f), Group(10, kBrute, 1.2f, TopRight, 2)}),
        Wave({Group(60, kWalker, 0.25f), Group(24, kRunner, 0.4f, TopLeft, 2), Group(12, kBomber, 0.8f, Top, 3)}),
        Wave({Group(70, kWalker, 0.22f), Group(14, kBrute, 1, Top, 2), Group(2, kOgre, 5, Top, 4)}),
    }, .multiplicationGateDatas = {{kLeftGate, 4}, {kRightGate, 3}}};
}

// The abomination.
LevelConfig Stitches() {
    return {.waves = {
        Wave({Group(22, kWalker, 0.5f), Group(4, kBat, 1.2f, Top, 3)}),
        Wave({Group(28, kWalker, 0.4f), Group(8, kSpitter, 1, TopLeft, 2)}),
        Wave({Group(30, kRunner, 0.3f), Group(12, kBat, 0.6f, Left, 2), Group(5, kBrute, 1.6f, Top, 2)}),
        Wave({Group(50, kWalker, 0.28f), Group(14, kBomber, 0.7f, TopRight, 3)}),
        Wave({Group(56, kWalker, 0.25f), Group(12, kBrute, 1, Top, 2), Group(12, kSpitter, 0.8f, Right, 2)}),
        Wave({Group(76, kWalker, 0.2f), Group(24, kRunner, 0.35f, Random, 3)}),
        Wave({Group(80, kWalker, 0.2f), Group(18, kBat, 0.5f, TopLeft, 3), Group(1, kAbomination, 0, Top, 5)}),
    }, .multiplicationGateDatas = {{kLeftGate, 4}, {kRightGate, 4}}};
}

// Everything at once.
LevelConfig LongestNight() {
    return {.waves = {
        Wave({Group(24, kWalker, 0.5f), Group(6, kRunner, 0.7f, TopRight, 3)}),
        Wave({Group(30, kWalker, 0.4f), Group(8, kBomber, 1, TopLeft, 2), Group(6, kBat, 1, Right, 2)}),
        Wave({Group(40, kWalker, 0.3f), Group(8, kBrute, 1.4f, Top, 2), Group(1, kOgre, 0, Top, 4)}),
        Wave({Group(40, kRunner, 0.25f), Group(14, kSpitter, 0.8f, TopLeft, 2), Group(12, kBat, 0.6f, Left, 2)}),
        Wave({Group(60, kWalker, 0.24f), Group(16, kBomber, 0.6f, TopRight, 2), Group(1, kWitch, 0, Top, 5)}),
        Wave({Group(70, kWalker, 0.2f), Group(16, kBrute, 0.9f, Top, 2), Group(20, kRunner, 0.4f, Random, 2)}),
        Wave({Group(90, kWalker, 0.17f), Group(20, kBat, 0.5f, TopLeft, 3), Group(16, kSpitter, 0.7f, TopRight)}),
        Wave({Group(100, kWalker, 0.16f), Group(14, kBrute, 1, Top, 2), Group(1, kWitch, 0, TopLeft, 4),
              Group(1, kAbomination, 0, Top, 4)}),
    }, .multiplicationGateDatas = {{kLeftGate, 5}, {kRightGate, 4}}};
}

// clang-format on

}  // namespace

engine::Shared<Ostrel::LevelConfigSO> Chapters() {
    return engine::Share(
        Ostrel::LevelConfigSO{.levels = {FirstNight(), Flanks(), PowderAndClub(), Bile(), Wings(), Coven(),
                                         Surrounded(), HeavyFeet(), Stitches(), LongestNight()}});
}

}  // namespace content
