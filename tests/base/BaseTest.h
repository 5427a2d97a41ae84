#pragma once

#include <array>

#include "base/SafeZoneController.h"
#include "base/buildings/BaseBuildingBehaviour.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "combat/BaseDamageableEntity.h"
#include "combat/UnitBrain.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "combat/avatar/PlayerAttackController.h"
#include "engine/scene/Find.h"
#include "support/LevelTest.h"

// The first build phase of a long level in the real scene, with a rider who does not shoot.
class BaseTest : public LevelTest {
protected:
    static constexpr float kWork = 2.1f;
    static constexpr float kGrowth = 1.1f;
    static constexpr float kLethal = 1e6f;

    void SetUp() override {
        Play(Waves(5));
        Level().playerController->playerAttackController->SetEnabled(false);
        UseOwnFigures();
    }

    // So that no test changes with the game's balance.
    static void UseOwnFigures() {
        const struct {
            const char* id;
            float health;
            float damage;
            float splash;
            std::array<int, 3> prices;
        } rows[] = {
            {"0", 900, 0, 0, {45, 15, 24}},  {"1", 220, 10, 0, {8, 7, 11}},   {"2", 280, 14, 10, {12, 10, 14}},
            {"3", 180, 18, 6, {14, 11, 15}}, {"6", 320, 36, 0, {12, 10, 14}}, {"5", 160, 0, 0, {3, 2, 2}},
            {"8", 400, 0, 0, {6, 6, 9}},
        };
        for (const auto& row : rows) {
            BuildingData& kind = *Kind(row.id);
            kind.HealthBase = row.health;
            kind.AttackDamageBase = row.damage;
            kind.levelConfigs[0]->damageExplosion = row.splash;
            // Each level waits for the castle's level of the same number; the castle's own for the one before.
            for (int level = 0; level < 3; ++level) {
                kind.levelConfigs[level]->upgradeCost = row.prices[level];
                kind.levelConfigs[level]->levelUnlockCondition = kind.Type == BuildingType::Base ? level : level + 1;
            }
        }
        Buildings().SetUpSilverTutorial(60);
    }

    static BuildingManager& Buildings() { return *BuildingManager::Instance(); }
    static SafeZoneController& Zone() { return *SafeZoneController::Instance(); }
    static engine::Object& Rider() { return Level().playerController->Owner(); }
    static engine::Object& Named(std::string_view name) { return *engine::FindObject(name, engine::Inactive::Include); }
    static SlotBuildingBehaviour& Slot(std::string_view name) { return *Named(name).Get<SlotBuildingBehaviour>(); }
    static engine::Shared<BuildingData> Kind(const std::string& id) { return Data().GetBuildingDataByID(id); }

    static int OfferedSlots() {
        return Buildings().allBuildingSlots.Where([](const auto& slot) { return slot->model->IsActive(); }).Count();
    }
    static void SetZoneLevel(int level) {
        Zone().currentZoneLevel = level;
        Zone().UpdateSafeZone();
    }

    // Puts a building up without the rider or the panel.
    template <class Behaviour = BaseBuildingBehaviour>
    Behaviour& Raise(std::string_view slot, const std::string& id) {
        Slot(slot).BuildTower(Kind(id));
        game->Wait(kWork);
        return *Slot(slot).BuildingBehaviour().As<Behaviour>();
    }

    void PutRiderAt(engine::Vec3 place) {
        Rider().SetPosition(place);
        game->Step(4);
    }
    // Through the craft button and the panel of the slot that the rider stands on.
    void OpenPanel() {
        game->Tap("Craft");
        game->Wait(0.4f);
    }

    // A zombie that belongs to no wave, stands still and notes the hits it takes.
    struct Dummy {
        engine::Ref<BaseEnemyBehavior> zombie;
        engine::Shared<std::vector<float>> hits = engine::MakeShared<std::vector<float>>();
    };
    static Dummy AddDummy(engine::Vec3 place, EnemyType type = EnemyType::TankingZombie) {
        const engine::Shared<EnemyData> kind = content::Zombie(type);
        const Dummy dummy{engine::Instantiate<BaseEnemyBehavior>(kind->prefab, {.position = place})};
        dummy.zombie->Owner().Get<UnitBrain>()->SetEnabled(false);
        dummy.zombie->SetEnemyData(kind, 1);
        dummy.zombie->Initialise();
        dummy.zombie->onDamageTaken.Add(nullptr, [hits = dummy.hits](float damage) { hits->push_back(damage); });
        return dummy;
    }
    void Remove(const Dummy& dummy) {
        dummy.zombie->Owner().Destroy();
        game->Step();
    }
};
