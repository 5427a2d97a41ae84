#include <algorithm>

#include "base/buildings/BuildingManager.h"
#include "combat/BaseDamageableEntity.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "content/scenes/Field.h"
#include "engine/scene/Object.h"
#include "playtest/Driver.h"
#include "playtest/bot/Builder.h"
#include "playtest/bot/Conveyor.h"
#include "playtest/bot/Plumber.h"
#include "playtest/bot/Riding.h"
#include "playtest/bot/Sight.h"
#include "playtest/commands/tour/Tour.h"
#include "run/GameManager.h"

namespace playtest {
namespace {

using namespace engine;
using sight::Screen;
namespace field = content::field;

// Late chapters that end with a boss, one in each landscape. Counted from 0.
constexpr int kMeadowChapter = 9;
constexpr int kDesertChapter = 7;
constexpr int kSnowChapter = 8;

// For each build phase, so that the base grows as far as it can.
constexpr int kWoodGift = 60;
constexpr float kCameraSeconds = 1;
constexpr float kGlanceSeconds = 0.3f;
// In percent.
constexpr int kMendBelow = 40;
constexpr int kHorde = 10;
constexpr double kLongestChapter = 20 * 60;
// The part of the field that is in view and clear of the HUD.
constexpr Rect kStage{{-4.2f, -2}, {4.2f, 13.5f}};

struct Census {
    int living = 0;
    bool hasBoss = false;
};

Census CountOnStage(const GameManager::Units& units) {
    Census census;
    for (const Ref<Object>& object : units) {
        const BaseEnemyBehavior& unit = *object->Get<BaseEnemyBehavior>();
        if (unit.IsDead() || !kStage.Contains({object->Position().x, object->Position().z})) continue;
        ++census.living;
        census.hasBoss |= unit.Tier() == EnemyTier::Boss;
    }
    return census;
}

// Keeps the picture of the most crowded moment, since nobody can tell beforehand when that will be.
class BestShot {
public:
    BestShot(Tour& leg, const char* pictureName) : tour(leg), name(pictureName) {}

    void Offer(int crowd) {
        if (crowd < crowdToBeat) return;
        crowdToBeat = crowd + crowd / 4 + 1;
        tour.Snap(name);
    }

private:
    Tour& tour;
    const char* name;
    int crowdToBeat = 0;
};

void Prepare(Tour& tour, Plumber& plumber) {
    const auto returnToTheBoard = [&tour] {
        RideTo(tour.driver, field::kRiderSpawn);
        tour.driver.Wait(kCameraSeconds);
    };
    BuildingManager::Instance()->AddResources(kWoodGift);
    BuildBase(tour.driver);
    returnToTheBoard();
    plumber.SpendGold();
    tour.driver.Wait(kCameraSeconds);
    tour.Snap("base");
    tour.Press("Fight");
}

// One moment of it.
void Fight(Driver& driver, BestShot& horde, BestShot& boss) {
    const GameManager& game = *GameManager::Instance();
    if (sight::BaseHealth() < kMendBelow) game.baseDamageableEntity->HealAll();
    const Census zombies = CountOnStage(game.ActiveEnemies());
    const int crowd = zombies.living + std::min(CountOnStage(game.ActiveArmys()).living, zombies.living);
    horde.Offer(crowd);
    if (zombies.hasBoss) boss.Offer(crowd);
    if (BinACard(driver)) return;
    // The camera follows the rider, so he stays at home while there is most to see.
    if (zombies.living < kHorde) {
        Skirmish(driver);
    } else if (RideTowards(driver, field::kRiderSpawn)) {
        driver.Wait(kGlanceSeconds);
    }
}

// The chapter is played through as the bot would, but with wood to spare and a wall that is mended when it is about
// to fall, so that the last wave is seen however hard it is.
void TourChapter(Tour& tour, int chapter) {
    Driver& driver = tour.driver;
    tour.PrepareVeteran(chapter);
    tour.Launch();
    tour.Press("Play");

    Plumber plumber(driver);
    BestShot horde(tour, "horde");
    BestShot boss(tour, "boss");
    for (Screen screen{}; (screen = sight::CurrentScreen()) != Screen::Victory && screen != Screen::Defeat;) {
        if (driver.SecondsPlayed() > kLongestChapter) throw Failure("a chapter does not end");
        if (screen == Screen::Building) {
            Prepare(tour, plumber);
        } else if (screen == Screen::SkillPick) {
            PickSkill(driver);
        } else {
            Fight(driver, horde, boss);
        }
    }
}

}  // namespace

void TourMeadow(Tour& tour) {
    TourChapter(tour, kMeadowChapter);
}

void TourDesert(Tour& tour) {
    TourChapter(tour, kDesertChapter);
}

void TourSnow(Tour& tour) {
    TourChapter(tour, kSnowChapter);
}

}  // namespace playtest
