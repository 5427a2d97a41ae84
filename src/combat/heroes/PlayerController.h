#pragma once

#include "combat/skills/PlayerStatsData.h"
#include "data/HeroeType.h"
#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/Singletons.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

struct HeroCardData;

namespace Corvex {

namespace Combat {
class CharacterBehaviour;
}
struct Character;
class PlayerStatsManager;

// Owns the player's statistics and the heroes on the field.
class PlayerController : public ManualSingletonMono<PlayerController> {
public:
    using Heroes = engine::List<engine::Ref<Combat::CharacterBehaviour>>;

    PlayerStatsData baseStatsData;
    // Optional, as a pair.
    engine::Ref<engine::Slider> healthBar;
    engine::Ref<engine::Label> healthText;

    engine::Event<> OnStatsChanged;

    // The statistics (PlayerControllerStats.cpp). There are none until they have been initialised.
    static engine::Shared<PlayerStatsManager> StatsManager() { return *statsManager; }
    void Initialise();
    void InitializeStatsManager();
    void StartHealthAndResourceRegeneration();
    void UpdateHealthUI();
    void UpdateResourceUI();
    static void ToggleHealthBar(bool value);

    // The heroes.
    Heroes& Characters() { return characters; }
    bool IsFullHeroes() const { return true; }
    engine::Shared<Character> GetCharacter(HeroeType /*type*/) const { return nullptr; }
    bool HasCharacter(HeroeType /*type*/) const { return false; }
    void UpgradeCharacter(HeroeType /*type*/) {}
    // Slots are neither highlighted nor recommended.
    void UnhighlightAllSlot() {}
    void ToggleRecommendSlot(const HeroCardData& /*cardData*/, bool /*value*/) {}

private:
    void HandleStatsChanged();

    static inline engine::Static<engine::Shared<PlayerStatsManager>> statsManager;
    Heroes characters;
};

}  // namespace Corvex
