/*
 * Builds the hero roster: the avatar and five card heroes, each with health, damage and an unlock
 * level. Each card hero is then given a soldier record that carries the same health and damage as
 * its row.
 */
#include "content/tables/Heroes.h"

#include "combat/enemies/EnemyData.h"
#include "content/prefabs/Soldiers.h"
#include "data/tables/HerosInfoConfig.h"

namespace content {

engine::Shared<HerosInfoConfig> HeroTable() {
    constexpr int kStarter = HerosInfoData::kInStarterDeck;
    HerosInfoConfig heroes;
    heroes.Add({.Id = HerosInfoData::kAvatarId, .Name = "Warden", .HP = 200, .Damage = 18, .LevelUnlock = kStarter});
    heroes.Add({.Id = "1", .Name = "Swordsman", .HP = 30, .Damage = 10, .LevelUnlock = kStarter});
    heroes.Add({.Id = "2", .Name = "Bruiser", .HP = 35, .Damage = 20, .LevelUnlock = kStarter});
    heroes.Add({.Id = "3", .Name = "Shieldbearer", .HP = 70, .Damage = 10, .LevelUnlock = kStarter});
    heroes.Add({.Id = "4", .Name = "Scout", .HP = 20, .Damage = 10, .LevelUnlock = 1});
    heroes.Add({.Id = "5", .Name = "Lancer", .HP = 30, .Damage = 20, .LevelUnlock = 3});
    for (const engine::Shared<HerosInfoData>& hero : heroes.Data) {
        // The avatar gets no soldier record here, so its Data stays as the row left it.
        if (hero->IsAvatar()) continue;
        // The soldier formulas read the unit's own stats, so the figures above are handed on to it.
        hero->Data = Soldier(hero->GetTroopType());
        hero->Data->stats.hp = static_cast<float>(hero->HP);
        // Both ends of the damage pair get the same figure, so the Lancer's is {20, 20}.
        hero->Data->stats.damage = {hero->Damage, hero->Damage};
    }
    return engine::Share(heroes);
}

}  // namespace content
