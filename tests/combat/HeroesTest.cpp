/*
 * Runs heroes in a quiet timed level and checks their shooting, their slots, their upgrades and
 * the notices over their heads. SetUp starts the level before each test; a test then summons a
 * fighter or spawns one into a slot, puts a zombie in front of it and lets the game run. Damage is
 * read from the zombie through Wounds, so tests that count hits use one with health enough to
 * outlast them. The player and level objects are shared by the helpers, so what a test changes
 * there affects its later steps.
 */
#include "combat/avatar/OstrelPlayerController.h"
#include "combat/bullets/PlayerBullets.h"
#include "combat/heroes/BaseGunBehavior.h"
#include "combat/heroes/CharacterGraphics.h"
#include "combat/heroes/HeroWeapons.h"
#include "combat/heroes/UpgradesController.h"
#include "data/HeroCardData.h"
#include "data/tables/HerosInfoConfig.h"
#include "engine/core/Fault.h"
#include "engine/scene/Find.h"
#include "engine/ui/Label.h"
#include "run/conveyor/SlotBehavior.h"
#include "support/TimedRunTest.h"

using namespace engine;
using namespace Corvex;
using namespace Corvex::Combat;

namespace {

class HeroesTest : public TimedRunTest {
protected:
    static constexpr float kUnkillable = 100000;

    void SetUp() override { PlayQuietly(); }

    // The new slot is also registered with the player, since SpawnCharacter looks for free slots
    // there when it is given none.
    static SlotBehavior& AddSlot(float x) {
        Object& object = Object::Create("Slot");
        object.SetPosition(kHeroSpot + kRight * x);
        object.AddChild("Stand");
        Player().slots.Add(object.Add<SlotBehavior>());
        return *Player().slots.back();
    }
    static float Wounds(const BaseEnemyBehavior& zombie) { return zombie.MaxHealth() - zombie.CurrentHealth(); }
};

TEST_F(HeroesTest, EachWeaponKillsAZombieThatWalksPast) {
    const std::pair<HeroeType, const std::type_info*> cases[] = {
        {HeroeType::Main, &typeid(CrowbowBehavior)},   {HeroeType::Berserker, &typeid(GeneralShootingBehavior)},
        {HeroeType::Ninja, &typeid(ShurikenBehavior)}, {HeroeType::LightningMaster, &typeid(LightningMasterBehavior)},
        {HeroeType::FireMage, &typeid(StaffBehavior)}, {HeroeType::IceWitch, &typeid(StaffBehavior)},
    };
    // Nobody else is to land a blow.
    Level().playerController->Owner().SetActive(false);
    for (const auto& [type, weapon] : cases) {
        SCOPED_TRACE(EnumName(type));
        const BaseGunBehavior& gun = *SummonFighter(type).gunBehaviour;
        // typeid on a reference to a polymorphic object gives its actual class, so this checks
        // which weapon the hero was really given.
        EXPECT_EQ(typeid(gun), *weapon);
        BaseEnemyBehavior& zombie = ActiveRoom::SpawnEnemy(content::Zombie(EnemyType::NormalZombie), true, 1);
        EXPECT_TRUE(game->WaitUntil([&] { return zombie.IsDead(); }, 10));

        Player().ClearAllCharacters();
        // Bullets still in the air get time to end, so that none of them can wound the next
        // weapon's zombie.
        game->Wait(2);
        EXPECT_FALSE(FindFirst<PlayerBulletBehavior>());
    }
}

TEST_F(HeroesTest, HoldsFireUntilItFacesTheEnemyAndWhilePaused) {
    const CharacterBehaviour& hero = SummonFighter(HeroeType::Main);
    const BaseEnemyBehavior& zombie = SpawnDummy({5, 0, 0}, kUnkillable);
    ASSERT_TRUE(game->WaitUntil([&] { return hero.graphics->CurrentState() == CharacterGraphics::State::Shoot; }, 5));
    // It had to turn 50 of the 90 degrees, less a few for the crossbow's reach.
    EXPECT_NEAR(hero.Owner().EulerAngles().y, 56, 9);

    Timed().PauseGame();
    // The wounds are read a second after the pause, so that a shot already under way is not taken
    // for one fired while paused.
    game->Wait(1);
    const float wounds = Wounds(zombie);
    EXPECT_GT(wounds, 0);
    game->Wait(2);
    EXPECT_EQ(Wounds(zombie), wounds);
}

TEST_F(HeroesTest, BonusesRaiseTheDamageAndCutTheDelayOnlySoFar) {
    CharacterBehaviour& hero = SummonFighter(HeroeType::Main);
    hero.SetDamage(10);
    hero.UpdateStat(StatType::AttackPower, 0.5f);
    game->Wait(0.1f);
    // A full reduction would bring the delay down to nothing if it had no lower limit.
    hero.UpdateStat(StatType::CooldownReduction, 1);
    const BaseEnemyBehavior& zombie = SpawnDummy({0, 0, 4}, kUnkillable);
    ASSERT_TRUE(game->WaitUntil([&] { return Wounds(zombie) > 0; }, 2));
    // 10 raised by half is 15.
    EXPECT_EQ(Wounds(zombie), 15);

    // The shortest delay is 0.3 s, and the hero looks every 0.1 s.
    game->Wait(6.1f);
    // The hit already seen is taken off. With 0.3 to 0.4 s between shots, 6.1 s hold 15 to 20
    // more.
    const float furtherHits = Wounds(zombie) / 15 - 1;
    EXPECT_GE(furtherHits, 15);
    EXPECT_LE(furtherHits, 20);
    EXPECT_EQ(hero.Owner().LocalScale(), kOne);
}

TEST_F(HeroesTest, ThrowsOneShurikenAtALoneEnemyAndWaitsForIt) {
    SummonFighter(HeroeType::Ninja, Rarity::Godlike);
    SpawnDummy({0, 0, 5}, kUnkillable);
    int most = 0;
    for (int frame = 0; frame < 240; ++frame) {
        game->Step();
        // The largest number in the air at once is kept over all frames, so a second blade would
        // show even if it lived for one frame. A result of 1 also proves that one was thrown.
        most = std::max(most, FindAll<ShurikenBulletBehavior>().Count());
    }
    EXPECT_EQ(most, 1);
}

TEST_F(HeroesTest, FillsItsSlotsAndGivesEachHeroItsCardsLevel) {
    Player().playerPrefab = content::HeroPrefab(true);
    SlotBehavior& left = AddSlot(-2);
    const SlotBehavior& right = AddSlot(2);
    const std::string id = Player().GetCharacter(HeroeType::FireMage)->Id();
    // A known Damage is written into the record, so that the bonus of 10 expected at card level 4
    // does not hang on what the table holds.
    Data().GetInfoDataHero(id)->Damage = 33;
    const HeroCardData card{.Level = 4};

    Player().SpawnCharacter(left, HeroeType::FireMage, Rarity::Common, &card);
    EXPECT_EQ(Player().Characters().back()->gunBehaviour->GetDamage(), Data().GetHeroAttack(id) + 10);
    // The slot is taken, so the spawn is refused with a message and the other slot stays free.
    // AddSlot names its objects Slot, hence the doubled word.
    Player().SpawnCharacter(left, HeroeType::Ninja, Rarity::Common, nullptr);
    EXPECT_TRUE(log.Has("Slot Slot is not empty"));
    EXPECT_FALSE(Player().IsFullHeroes());

    // With no slot given, the hero goes to a free one, here the right. After that none is left,
    // and the Archer is turned away without an error.
    Player().SpawnCharacter(nullptr, HeroeType::Ninja, Rarity::Common, nullptr);
    EXPECT_FALSE(right.IsEmpty());
    EXPECT_TRUE(Player().IsFullHeroes());
    Player().SpawnCharacter(nullptr, HeroeType::Archer, Rarity::Common, nullptr);
    EXPECT_FALSE(Player().HasCharacter(HeroeType::Archer));
    EXPECT_EQ(Player().CountSpawnHero(), 2);

    // Full is every slot and the main spot, and no more.
    Player().Reload();
    EXPECT_FALSE(Player().IsFullHeroes());
}

TEST_F(HeroesTest, ASpawnOfAKindWithoutARecordCountsNoHero) {
    Player().playerPrefab = content::HeroPrefab(true);
    SlotBehavior& slot = AddSlot(0);
    Player().database->characters.clear();

    // Both ways of spawning must fail before they take a slot or raise the count, or a place would
    // stay blocked by a hero that does not exist.
    EXPECT_THROW(Player().SpawnCharacter(slot, HeroeType::Ninja, Rarity::Common, nullptr), Fault);
    EXPECT_THROW(Player().SpawnCharacter(nullptr, HeroeType::Ninja, Rarity::Common, nullptr), Fault);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(Player().CountSpawnHero(), 0);
}

TEST_F(HeroesTest, AnUpgradeRaisesRarityAndDamageUpToGodlike) {
    const CharacterBehaviour& hero = SummonFighter(HeroeType::FireMage, Rarity::Legendary);
    const float damage = hero.gunBehaviour->GetDamage();
    // An upgrade needs a hero of that type with exactly the rarity named: there is no Ninja, and
    // the mage is Legendary, not Rare.
    EXPECT_FALSE(Player().UpgradeCharacter(HeroeType::Ninja, Rarity::Legendary));
    EXPECT_FALSE(Player().UpgradeCharacter(HeroeType::FireMage, Rarity::Rare));
    EXPECT_TRUE(Player().UpgradeCharacter(HeroeType::FireMage, Rarity::Legendary));
    EXPECT_GT(hero.gunBehaviour->GetDamage(), damage);

    EXPECT_FALSE(Player().UpgradeCharacter(HeroeType::FireMage, Rarity::Godlike));
    // Without a rarity to match, the call gets as far as the upgrade itself, which leaves a
    // Godlike hero as it is and logs the message.
    Player().UpgradeCharacter(HeroeType::FireMage);
    EXPECT_EQ(hero.Data()->RarityType(), Rarity::Godlike);
    EXPECT_TRUE(log.Has("Perk level is out of range"));
}

TEST_F(HeroesTest, TakesItsAimPointWithIt) {
    // No hero is summoned here, because the aim point is already there after SetUp.
    ASSERT_TRUE(FindObject("[TARGET]"));
    Player().ClearAllCharacters();
    game->Step(2);
    EXPECT_FALSE(FindObject("[TARGET]"));
}

TEST_F(HeroesTest, ASecondNoticeReplacesTheFirst) {
    CharacterBehaviour& hero = SummonFighter(HeroeType::Main);
    hero.ShowNoti("First");
    game->Wait(3);
    hero.ShowNoti("Second");
    // The new notice starts again from zero size, even though the first one was shown 3 s ago.
    EXPECT_EQ(hero.noticeRoot->LocalScale(), kZero);
    game->Wait(2);
    // This is 5 s after the first notice. A notice is gone within 4.5 s, so an end left over from
    // the first would have hidden the second by now.
    EXPECT_TRUE(hero.noticeRoot->IsActive());
    EXPECT_EQ(hero.textNoti->Text(), "Second");
    game->Wait(2.5f);
    EXPECT_FALSE(hero.noticeRoot->IsActive());
}

TEST_F(HeroesTest, TheFirstTableOfAWeaponTypeCounts) {
    const auto rival = MakeShared<ShotgunUpgrade>();
    rival->upgradeType = WeaponType::Crossbow;
    // The rival is added behind the crossbow's own table, and Initialise then registers the list
    // again with two entries for one type.
    Timed().upgradesController->upgradesDatabase->upgrades.Add(rival);
    Timed().upgradesController->Initialise();

    EXPECT_TRUE(UpgradesController::GetUpgrade<MinigunUpgrade>(WeaponType::Crossbow));
    // The registered table is a MinigunUpgrade, so asking for it as another class yields nothing.
    EXPECT_FALSE(UpgradesController::GetUpgrade<ShotgunUpgrade>(WeaponType::Crossbow));
    EXPECT_FALSE(UpgradesController::GetUpgradeByType(WeaponType::Lance));
    EXPECT_TRUE(log.Has("Upgrade with type Lance isn't registered!"));
}

}  // namespace
