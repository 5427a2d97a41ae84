#pragma once

#include "combat/UnitBrain.h"
#include "combat/heroes/CharacterBehaviour.h"
#include "combat/heroes/PlayerController.h"
#include "combat/skills/PlayerStatsManager.h"
#include "content/prefabs/Champions.h"
#include "data/tables/GameConfig.h"
#include "engine/nav/NavAgent.h"
#include "run/timed/ActiveRoom.h"
#include "run/timed/GameManagerTest2.h"
#include "support/LevelTest.h"

// The real game scene with a timed chapter of the test's own. The level beside it stays in its build phase.
class TimedRunTest : public LevelTest {
protected:
    using ActiveRoom = Corvex::LevelSystem::ActiveRoom;
    using Rarity = TemplateSystems::TypeRarityHero;

    // On open ground, well clear of the base and its rider.
    static inline const engine::Vec3 kHeroSpot{0, 0, 10};
    static inline const engine::Vec3 kSpawnPoint{0, 0, 14};

    static GameManagerTest2& Timed() { return *GameManagerTest2::Instance(); }
    static Corvex::PlayerController& Player() { return *Corvex::PlayerController::Instance(); }
    static Corvex::PlayerStatsManager& Stats() { return *Corvex::PlayerController::StatsManager(); }

    static RoundData Round(EnemyType kind, int amount, LevelType type = LevelType::Default) {
        RoundData round{.type = type, .enemiesAmount = amount};
        round.enemyEntities.Add(content::Zombie(kind));
        return round;
    }

    // From the menu. It returns in the first frames of the run.
    void PlayTimed(LevelData chapter) {
        if (!game->IsLaunched()) OpenMenu();
        Timed().levelsDatabase->levels.front() = engine::Share(std::move(chapter));
        Timed().gameConfig->SpawnPointEnemy = kSpawnPoint;
        game->Tap("Play");
    }
    void PlayQuietly() { PlayTimed({.roundDatas = {RoundData{}}}); }

    static Corvex::Combat::CharacterBehaviour& SummonFighter(HeroeType type, Rarity rarity = Rarity::Common) {
        Player().playerPrefab = content::HeroPrefab(true);
        return *Player().SummonHero(type, kHeroSpot, rarity);
    }

    // A walker that stands still, that far from the hero's spot.
    static BaseEnemyBehavior& SpawnDummy(engine::Vec3 offset, float health = 30) {
        EnemyData kind = *content::Zombie(EnemyType::NormalZombie);
        kind.stats.hp = health;
        BaseEnemyBehavior& zombie = ActiveRoom::SpawnEnemy(engine::Share(kind), true, 0);
        zombie.Owner().Get<engine::NavAgent>()->SetEnabled(false);
        zombie.Owner().Get<UnitBrain>()->SetEnabled(false);
        zombie.Owner().SetPosition(kHeroSpot + offset);
        return zombie;
    }
};
