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

// Walkers, head on. The tutorial's line alone holds them.
LevelConfig FirstNight() {
    return {.waves = {
        Wave({Group(8, kWalker, 1.7f)}),
        Wave({Group(7, kWalker, 1.4f), Group(7, kWalker, 0.6f, Top, 13)}),
        Wave({Group(10, kWalker, 1.3f), Group(6, kWalker, 0.8f, Top, 19)}),
        Wave({Group(10, kWalker, 1.0f), Group(6, kWalker, 0.8f, Top, 12), Group(6, kWalker, 0.5f, Top, 14)}),
    }};
}

// Runners, and the first flanks. The last two waves are too much for the line that the tutorial lays, and it is the
// crowd up the middle that beats it: the runners on the flanks come few and spread out, so that they wear the wall down
// rather than tear it down in seconds.
LevelConfig Flanks() {
    return {.waves = {
        Wave({Group(10, kWalker, 1.5f)}),
        Wave({Group(12, kWalker, 1.3f), Group(5, kRunner, 1.2f, TopLeft, 14)}),
        Wave({Group(20, kWalker, 0.9f), Group(6, kRunner, 1.0f, TopRight, 13)}),
        Wave({Group(42, kWalker, 0.55f), Group(6, kRunner, 1.0f, TopLeft, 8), Group(6, kRunner, 1.0f, TopRight, 10)}),
    }};
}

// The first gate, against brutes. No lesson is left to lay a line, so it asks little of the one there is.
LevelConfig GateAndClub() {
    return {.waves = {
        Wave({Group(5, kWalker, 1.8f)}),
        Wave({Group(8, kWalker, 1.4f)}),
        Wave({Group(10, kWalker, 1.3f), Group(3, kRunner, 1.2f, TopRight, 10)}),
        Wave({Group(10, kWalker, 1.2f), Group(1, kBrute, 0, Top, 2), Group(3, kRunner, 1.2f, TopLeft, 8)}),
        Wave({Group(12, kWalker, 1.3f), Group(1, kBrute, 0, Top, 6), Group(3, kRunner, 1.4f, TopRight, 10)}),
    }, .multiplicationGateDatas = {{kMiddleGate, 2}}};
}

// Spitters, who keep their distance, and a second gate. A newcomer may have no working line here, only the towers, so
// the first spitters come from the upper left, where the lessons' tower stands: one that stops out of every tower's
// reach shoots the wall down alone.
LevelConfig Bile() {
    return {.waves = {
        Wave({Group(6, kWalker, 1.7f), Group(2, kSpitter, 3, TopLeft, 4)}),
        Wave({Group(8, kWalker, 1.5f), Group(2, kSpitter, 2, TopLeft, 4)}),
        Wave({Group(9, kWalker, 1.3f), Group(2, kSpitter, 2, Top, 3), Group(3, kRunner, 1.3f, TopRight, 6)}),
        Wave({Group(10, kWalker, 1.2f), Group(1, kBrute, 0, Top, 2), Group(2, kSpitter, 2, Top, 4)}),
        Wave({Group(11, kWalker, 1.2f), Group(1, kBrute, 0, Top, 2), Group(2, kSpitter, 2, Top, 3),
              Group(4, kRunner, 0.6f, DownRight, 5)}),
    }, .multiplicationGateDatas = {{kLeftGate, 2}, {kRightGate, 2}}};
}

// Bombers, and the first stone on the board.
LevelConfig PowderAndStone() {
    return {.waves = {
        Wave({Group(7, kWalker, 1.6f), Group(2, kBomber, 3, TopLeft, 4)}),
        Wave({Group(9, kWalker, 1.4f), Group(2, kBomber, 2, TopLeft, 4)}),
        Wave({Group(10, kWalker, 1.3f), Group(3, kRunner, 1.2f, TopRight, 3), Group(2, kBomber, 2, Top, 4)}),
        Wave({Group(11, kWalker, 1.2f), Group(1, kBrute, 0, Top, 2), Group(2, kBomber, 2, Top, 4),
              Group(2, kSpitter, 2, Top, 2)}),
        Wave({Group(12, kWalker, 1.1f), Group(1, kBrute, 0, Top, 2), Group(2, kSpitter, 2, Top, 2),
              Group(4, kBomber, 0.6f, TopRight, 6)}),
    }, .multiplicationGateDatas = {{kLeftGate, 2}, {kRightGate, 2}}};
}

// Bats, who fly over troops and walls, and the witch. She leads the last wave, so that the towers meet her while the
// wall is still whole.
LevelConfig Coven() {
    return {.waves = {
        Wave({Group(7, kWalker, 1.6f), Group(2, kBat, 2.5f, Top, 4)}),
        Wave({Group(9, kWalker, 1.4f), Group(2, kBat, 2, TopRight, 4)}),
        Wave({Group(9, kWalker, 1.4f), Group(3, kWalker, 1.8f, TopRight, 4), Group(3, kBat, 2, Top, 4)}),
        Wave({Group(11, kWalker, 1.2f), Group(1, kBrute, 0, Top, 2), Group(3, kBat, 1.5f, Top, 4)}),
        Wave({Group(11, kWalker, 1.2f), Group(2, kSpitter, 2, Top, 2), Group(3, kRunner, 1.2f, TopRight, 5)}),
        Wave({Group(1, kWitch, 0), Group(4, kWalker, 2, Top, 4), Group(3, kBat, 0.5f, Right, 8)}),
    }, .multiplicationGateDatas = {{kLeftGate, 2}, {kRightGate, 2}}};
}

// Attacks from the sides and from behind. The one gate is worth steering every line to. Its first three waves are no
// bigger than chapter 6's and come only from the top corners, which the towers reach, so that a player who has only
// towers meets the crowds at the fourth wave rather than the second; the flanks wait for the last two.
LevelConfig Surrounded() {
    return {.waves = {
        Wave({Group(9, kWalker, 1.5f), Group(3, kRunner, 1.2f, TopRight, 6)}),
        Wave({Group(11, kWalker, 1.3f), Group(2, kSpitter, 2, TopLeft, 4)}),
        Wave({Group(14, kWalker, 1.1f), Group(3, kRunner, 1.2f, TopRight, 4), Group(2, kBomber, 2, TopLeft, 4)}),
        Wave({Group(18, kWalker, 0.9f), Group(2, kBrute, 3, Top, 1), Group(4, kBat, 1.5f, Top, 4)}),
        Wave({Group(48, kWalker, 0.25f), Group(24, kRunner, 0.3f, Random, 2), Group(8, kSpitter, 0.8f, Top, 2)}),
        Wave({Group(70, kWalker, 0.18f), Group(20, kWalker, 0.35f, Right, 2), Group(16, kRunner, 0.35f, DownLeft, 4)}),
    }, .multiplicationGateDatas = {{kRightGate, 3}}};
}

// Brutes in ranks, with two ogres side by side at the end and runners from the right with them.
LevelConfig HeavyFeet() {
    return {.waves = {
        Wave({Group(10, kWalker, 1.4f), Group(1, kBrute, 0, Top, 2)}),
        Wave({Group(12, kWalker, 1.3f), Group(1, kBrute, 0, Top, 6)}),
        Wave({Group(44, kRunner, 0.22f), Group(6, kBrute, 1.2f, Top, 1), Group(10, kBomber, 0.6f, TopLeft, 4)}),
        Wave({Group(13, kBrute, 0.8f), Group(36, kWalker, 0.3f, Top, 1), Group(12, kSpitter, 0.7f, Right, 2)}),
        Wave({Group(84, kWalker, 0.16f), Group(12, kBrute, 0.9f, TopRight, 1), Group(20, kBat, 0.3f, Down, 5)}),
        Wave({Group(100, kWalker, 0.15f), Group(16, kBrute, 0.7f, Top, 1), Group(2, kOgre, 1, Top, 1),
              Group(12, kRunner, 0.3f, Right, 4)}),
    }, .multiplicationGateDatas = {{kLeftGate, 3}, {kRightGate, 2}}};
}

// The abomination.
LevelConfig Stitches() {
    return {.waves = {
        Wave({Group(10, kWalker, 1.4f), Group(3, kBat, 1.5f, Top, 3)}),
        Wave({Group(13, kWalker, 1.1f), Group(3, kSpitter, 1.5f, TopLeft, 2)}),
        Wave({Group(26, kRunner, 0.3f), Group(4, kBrute, 1.2f, Top, 1), Group(10, kBat, 0.4f, Right, 3)}),
        Wave({Group(50, kWalker, 0.16f), Group(18, kBomber, 0.3f, TopRight, 3)}),
        Wave({Group(86, kWalker, 0.15f), Group(12, kBrute, 0.9f, Top, 1), Group(16, kSpitter, 0.5f, Right, 3)}),
        Wave({Group(90, kWalker, 0.13f), Group(40, kRunner, 0.2f, Random, 3)}),
        Wave({Group(104, kWalker, 0.13f), Group(1, kAbomination, 0, Top, 1), Group(24, kBat, 0.3f, TopLeft, 6)}),
    }, .multiplicationGateDatas = {{kLeftGate, 2}, {kRightGate, 3}}};
}

// All three bosses, and everything else.
LevelConfig LongestNight() {
    return {.waves = {
        Wave({Group(11, kWalker, 1.4f), Group(3, kRunner, 1.2f, TopRight, 3)}),
        Wave({Group(11, kWalker, 1.3f), Group(2, kBomber, 2, TopLeft, 2), Group(2, kBat, 2, Top, 2)}),
        Wave({Group(54, kWalker, 0.22f), Group(5, kBrute, 1.4f, Top, 1), Group(1, kOgre, 0, Top, 1)}),
        Wave({Group(76, kRunner, 0.14f), Group(20, kSpitter, 0.5f, TopLeft, 1), Group(18, kBat, 0.4f, Down, 3)}),
        Wave({Group(100, kWalker, 0.13f), Group(1, kWitch, 0, Top, 2), Group(20, kBomber, 0.3f, TopRight, 4)}),
        Wave({Group(80, kWalker, 0.13f), Group(18, kBrute, 0.6f, Top, 1), Group(32, kRunner, 0.25f, Random, 3)}),
        Wave({Group(110, kWalker, 0.2f), Group(1, kAbomination, 0, Top, 1), Group(8, kBrute, 1.5f, TopRight, 1),
              Group(8, kBat, 0.4f, TopLeft, 6)}),
    }, .multiplicationGateDatas = {{kLeftGate, 3}, {kRightGate, 3}}};
}

// clang-format on

}  // namespace

engine::Shared<Ostrel::LevelConfigSO> Chapters() {
    return engine::Share(
        Ostrel::LevelConfigSO{.levels = {FirstNight(), Flanks(), GateAndClub(), Bile(), PowderAndStone(), Coven(),
                                         Surrounded(), HeavyFeet(), Stitches(), LongestNight()}});
}

}  // namespace content
