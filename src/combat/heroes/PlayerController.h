#pragma once

#include "combat/heroes/Character.h"
#include "combat/skills/PlayerStatsData.h"
#include "engine/core/Event.h"
#include "framework/Singletons.h"

namespace engine {
class Label;
class Slider;
class VirtualCamera;
}  // namespace engine

struct HeroCardData;
class SlotBehavior;

namespace Corvex {

namespace Combat {
class CharacterBehaviour;
}
class PlayerStatsManager;

// The player's side of a timed run: the statistics, the main hero on its own spot, and further heroes on slots.
class PlayerController : public ManualSingletonMono<PlayerController> {
public:
    using Hero = engine::Ref<Combat::CharacterBehaviour>;
    using Rarity = TemplateSystems::TypeRarityHero;

    // Every hero is a copy of this.
    engine::Prefab playerPrefab;
    engine::Shared<CharactersDatabase> database;
    engine::List<engine::Ref<SlotBehavior>> slots;
    engine::Ref<engine::Object> slotMain;
    // Optional. It is set to follow the main hero.
    engine::Ref<engine::VirtualCamera> cameraPlayer;
    PlayerStatsData baseStatsData;
    // Optional, as a pair.
    engine::Ref<engine::Slider> healthBar;
    engine::Ref<engine::Label> healthText;

    engine::Event<Hero> OnCharacterSpawned;
    engine::Event<Hero> OnCharacterUpgraded;
    engine::Event<> OnStatsChanged;

    // The statistics (PlayerControllerStats.cpp). They are null until they have been initialised.
    static const engine::Shared<PlayerStatsManager>& StatsManager() { return *statsManager; }
    void Initialise();
    void InitializeStatsManager();
    void StartHealthAndResourceRegeneration();
    void UpdateHealthUI();
    void UpdateResourceUI();
    static void ToggleHealthBar(bool value);

    // In the order they were spawned.
    engine::List<Hero>& Characters() { return characters; }
    // Heroes sent to slots. A spawn without a slot counts even when none was free; one of a kind that has no record
    // does not.
    int CountSpawnHero() const { return countSpawnHero; }
    // Every slot and the main spot taken. More heroes than that, as when the main hero is summoned twice, do not count.
    bool IsFullHeroes() const { return characters.Count() == slots.Count() + 1; }
    bool HasCharacter(HeroeType type) const { return !HeroesOf(type).empty(); }
    // The kind's record, or null.
    engine::Shared<Character> GetCharacter(HeroeType type) const;
    static engine::Shared<Character> MainCharacter() { return Instance()->GetCharacter(HeroeType::Main); }

    // Summons a main hero, whether or not there is one.
    void Reload();
    void ClearAllCharacters();
    Hero SummonHero(HeroeType type, engine::Vec3 position, Rarity rarity);
    // Without a slot the first free one is taken. The card, if there is one, gives the hero its level.
    void SpawnCharacter(engine::Ref<SlotBehavior> slot, HeroeType type, Rarity rarity, const HeroCardData* card);
    void SpawnHeroAtSlot(engine::Ref<SlotBehavior> slot, HeroeType type, Rarity rarity, const HeroCardData* card);
    void SpawnHeroInEmptySlot(HeroeType type, Rarity rarity, const HeroCardData* card);

    // Upgrades the first hero of the type.
    void UpgradeCharacter(HeroeType type);
    // Upgrades any one hero of that type and rarity, and tells whether there was one that could be.
    bool UpgradeCharacter(HeroeType type, Rarity rarity);
    void SetLevelCharacter(Hero hero, Rarity rarity);

    // Called while a card is dragged. The slots show nothing for it.
    void UnhighlightAllSlot() {}
    void ToggleRecommendSlot(const HeroCardData&, bool) {}

private:
    void HandleStatsChanged();
    Hero SummonMain();
    engine::List<Hero> HeroesOf(HeroeType type) const;
    engine::List<Hero> HeroesToUpgrade(HeroeType type) const;
    void Upgrade(Hero hero);
    // With `counts`, the copy is counted as soon as it is made.
    void SpawnOn(SlotBehavior& slot, HeroeType type, Rarity rarity, const HeroCardData* card, bool counts);
    Hero Enlist(engine::Object& object, Character& record, Rarity rarity);
    static void ApplyEquipmentStats(Combat::CharacterBehaviour& hero, const Character& record);

    static inline engine::Static<engine::Shared<PlayerStatsManager>> statsManager;

    engine::List<Hero> characters;
    int countSpawnHero = 0;
};

}  // namespace Corvex
