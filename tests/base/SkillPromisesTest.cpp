/*
 * Learns each passive skill in turn and compares a figure measured in play, before and after, with
 * the number printed on its card. The words before the sign pick the measurement, and the number
 * after it is the expected change in percent. Since two measurements are compared as a ratio, the
 * test needs no balance figures of its own.
 */
#include <functional>
#include <map>

#include "base/BaseTest.h"
#include "base/buildings/BarrackBuildingBehaviour.h"
#include "base/buildings/BuildingIds.h"
#include "combat/skills/SkillDatabase.h"
#include "combat/skills/SkillEffect.h"
#include "combat/skills/SkillManager.h"
#include "combat/troops/BaseAllyBehavior.h"

using namespace engine;
using namespace BuildingIds;

namespace {

// Holds the words on each skill's card against what can be measured in a level.
class SkillPromisesTest : public BaseTest {
protected:
    // A building that already stands is kept, since a skill has to reach those too.
    BaseBuildingBehaviour& Standing(std::string_view slot, const std::string& id) {
        const Ref<BaseBuildingBehaviour> building = Slot(slot).BuildingBehaviour();
        if (building && building->BuildingConfig()->ID == id) return *building;
        // Both slots, whichever is asked for, so that a tower or squad left from the last
        // measurement cannot hit the next target.
        Slot(kTowerSlot).ResetSlot();
        Slot(kBarracksSlot).ResetSlot();
        return Raise(slot, id);
    }

    float RideDistance() {
        PutRiderAt({-2, 0, 4});
        game->Stick({1, 0}, 1);
        // The start is at x = -2, so an end at 3 is a ride of 5.
        return Rider().Position().x + 2;
    }

    float FirstHitNear(const BaseBuildingBehaviour& building) {
        const Dummy target = AddDummy(building.Owner().Position() + kForward * 3.0f);
        game->WaitUntil([&] { return !target.hits->empty(); }, 10);
        // When the ten seconds pass without a hit, at() throws instead of reading from an empty
        // list.
        const float hit = target.hits->at(0);
        Remove(target);
        // Shots still in the air must not reach the next target.
        game->Wait(3);
        return hit;
    }

    float TowerDamage(const std::string& id) { return FirstHitNear(Standing(kTowerSlot, id)); }
    float SquadDamage(const std::string& id) { return FirstHitNear(Standing(kBarracksSlot, id)); }

    float HealthAfterAWave(const std::string& id) {
        const auto& barracks = dynamic_cast<BarrackBuildingBehaviour&>(Standing(kBarracksSlot, id));
        // The recall at the end of a wave is what gives the squad its new full health. Each call
        // uses up one of the level's five waves.
        ClearWave();
        game->Wait(kWork);
        return barracks.ActiveAllies().front()->CurrentHealth();
    }

    float LossToABlow(const std::string& id) {
        BaseDamageableEntity& health = *Standing(kTowerSlot, id).BaseDamageableEntity();
        // The loss is measured, not the health left, since the same tower takes a second blow once
        // the skill is learned.
        const float before = health.CurrentHealth();
        health.TakeDamage(10);
        return before - health.CurrentHealth();
    }

private:
    static constexpr std::string_view kTowerSlot = "RightTowerSlot";
    static constexpr std::string_view kBarracksSlot = "FirstBarracksSlot";
};

TEST_F(SkillPromisesTest, EachSkillChangesWhatItsCardNamesByAsMuchAsItSays) {
    const std::map<std::string, std::function<float()>> measures{
        {"Riding speed", [&] { return RideDistance(); }},
        {"Arrow Tower damage", [&] { return TowerDamage(ArrowTower); }},
        {"Cannon Tower damage", [&] { return TowerDamage(CannonTower); }},
        {"Lightning Tower damage", [&] { return TowerDamage(LightningTower); }},
        {"Guard damage", [&] { return SquadDamage(MeleeBarracks); }},
        {"Archer damage", [&] { return SquadDamage(ArcherBarracks); }},
        {"Guard health", [&] { return HealthAfterAWave(MeleeBarracks); }},
        {"Archer health", [&] { return HealthAfterAWave(ArcherBarracks); }},
        {"Damage to buildings", [&] { return LossToABlow(ArrowTower); }},
    };
    for (const Shared<Corvex::SkillData>& skill : Data().skillPassiveDatabaseConfig->GetAllSkills()) {
        const std::string promise = skill->effects.front()->GetEffectValueString(1);
        SCOPED_TRACE(promise);
        const std::size_t sign = promise.find_first_of("+-");
        // For "Guard damage +20%" the sign is at 13 and the key is the first 12 characters,
        // without the space. A card whose words are not in the table makes at() throw.
        const auto& measure = measures.at(promise.substr(0, sign - 1));

        const float before = measure();
        Corvex::SkillManager::Instance()->LearnSkill(skill->Id);
        EXPECT_NEAR((measure() / before - 1) * 100, std::stof(promise.substr(sign)), 1);
    }
}

}  // namespace
