/*
 * Sets up a conveyor with chosen cards and gives tests the means to read and drag them. Deal
 * launches the game if need be, swaps the cards and lets the belt move on; Ids then shows the
 * order as text, while PointOf, GapAfter and Bin turn card indices into places for the pointer.
 */
#pragma once

#include <initializer_list>
#include <string>

#include "combat/heroes/PlayerController.h"
#include "combat/skills/PlayerStatsManager.h"
#include "combat/skills/SkillDatabase.h"
#include "engine/ui/UiRect.h"
#include "run/conveyor/MergeCardHeros.h"
#include "support/LevelTest.h"

// A fixture for the conveyor and the skills, in the first level of the real game.
class CardsTest : public LevelTest {
protected:
    using Rarity = TemplateSystems::TypeRarityHero;
    using Card = engine::Shared<HeroCardData>;

    // A first launch, which goes straight into the level.
    void LaunchPastTutorial() {
        // LevelTest's constructor stored 1 here, so this has to follow it and precede the launch.
        engine::Store::SetInt("First", 0);
        game->Launch();
        game->Wait(0.1f);
    }

    // Replaces the belt's cards by these, at rest, and deals no more.
    void Deal(std::initializer_list<Card> cards) {
        // A test that has already launched keeps its game, so it can deal more than once.
        if (!game->IsLaunched()) LaunchPastTutorial();
        Belt().ResetCards();
        Belt().maskRect->Owner().SetActive(false);
        Belt().rectTransform->Owner().SetActive(false);
        for (const Card& card : cards) {
            Belt().SpawnCard(card);
            // The card just spawned is the last one, and it is put straight at the resting place
            // for that index.
            const int index = Belt().Cards().Count() - 1;
            engine::UiRect::Of(*Belt().Cards()[index]).SetAnchoredPosition(Belt().RestingPlace(index));
        }
        game->Step();
        Belt().ResumeMoveCards();
    }

    static Card Hero(int type, Rarity rarity = Rarity::Common) {
        // Two digits each for type and rarity: type 2 with a rarity value of 1 becomes "0201".
        return engine::Share(HeroCardData{.Id = fmt::format("{:02}{:02}", type, static_cast<int>(rarity)),
                                          .HeroType = static_cast<TroopType>(type),
                                          .RarityType = rarity});
    }
    static Card Swift(Rarity rarity) {
        // The skill is looked up while the card is built. In Deal({Swift(...)}) that is before
        // Deal's own launch, so the DataManager must already be there.
        return engine::Share(HeroCardData{.Id = "skill_swift",
                                          .RarityType = rarity,
                                          .CardType = TemplateSystems::TypeCard::Skill,
                                          .SkillData = Data().skillPassiveDatabaseConfig->GetSkill("skill_swift")});
    }

    // The belt's ids from its end on: "0100 0201".
    static std::string Ids() {
        std::string ids;
        for (const Card& card : Belt().CardDataList()) ids += (ids.empty() ? "" : " ") + card->Id;
        return ids;
    }
    static engine::Vec2 PointOf(int index) { return engine::Vec2(Belt().Cards()[index]->Position()); }
    // Needs a card after the given one, so the last index is not allowed.
    static engine::Vec2 GapAfter(int index) { return (PointOf(index) + PointOf(index + 1)) / 2.0f; }
    void Bin(int index) { game->DragBetween(PointOf(index), game->Locate("Bin")); }

    static MergeCardHeros& Belt() { return *Hud().mergeCardHerosCtr; }
    static Corvex::PlayerStatsManager& Stats() { return *Corvex::PlayerController::StatsManager(); }
};
