/*
 * Draws the random cards for the belt and builds the card that a merge yields. A hero draw picks
 * the type first, rolls a rarity with the chances for a given highest rarity, and then takes over
 * the level of the player's own card of that type. A skill draw picks among the passive skills and
 * rolls its rarity the same way. The draws read the belt and the count of dealt cards but change
 * neither.
 */
#include "combat/skills/SkillDatabase.h"
#include "data/DataManager.h"
#include "data/Define.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "run/conveyor/MergeCardHeros.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;
using Corvex::SkillData;
using TemplateSystems::DataManager;
using TemplateSystems::TypeCard;
using Rarity = MergeCardHeros::Rarity;

namespace {

// Dealt when no card of the collection is in the Build state, so that a draw still yields a hero.
constexpr TroopType kTypeWithoutDeck = TroopType::Tanker;

// An empty list counts as Common, which gives the first card of its kind the starting odds.
Rarity HighestOf(const HeroCardList& cards) {
    Rarity highest = Rarity::Common;
    for (const Shared<HeroCardData>& card : cards) highest = std::max(highest, card->RarityType);
    return highest;
}

HeroCardData HeroCard(TroopType type, Rarity rarity) {
    // The rarity is appended as two digits: with a type id of 12 and rarity 2, the card's id is
    // 1202.
    return {.Id = fmt::format("{}{:02}", HeroCardData::IdOf(type), static_cast<int>(rarity)),
            .HeroType = type,
            .RarityType = rarity};
}

HeroCardData SkillCard(const Shared<SkillData>& skill, Rarity rarity) {
    // The id leaves out the rarity, unlike a hero's. DrawSkillCard relies on that to find cards of
    // the same skill at any rarity.
    return {.Id = skill->Id, .RarityType = rarity, .CardType = TypeCard::Skill, .SkillData = skill};
}

}  // namespace

TroopType MergeCardHeros::RandomHeroTypeExcluding() const {
    // Until the first step is done, the scripted heroes come in order, with the count of dealt
    // cards as the index. Once the list is used up, the deck decides.
    if (!Tutorial::IsDone(TutorialStepID::Tutorial_Begin) && cardCount < std::ssize(Define::heroesInTutorial)) {
        return static_cast<TroopType>(Define::heroesInTutorial[cardCount]);
    }
    const HeroCardList deck = DataManager::Instance()->CardsCollectionData().Where(
        [](const Data& card) { return card->CardState == TemplateSystems::CardState::Build; });
    return deck.empty() ? kTypeWithoutDeck : Random::Pick(deck)->HeroType;
}

Rarity MergeCardHeros::GetRandomRarity(Rarity highestRarity) {
    const HeroCardRarityConfig::Chances& chances =
        DataManager::Instance()->rarityHeroCardConfig->ChancesFor(highestRarity);
    // The roll is from 1 to 100, and each rarity takes its share off it until nothing is left.
    // With chances of 60 and 30 first, a roll of 75 leaves 15 and then -15, which gives rarity 1.
    // Godlike gets whatever the lower ones leave over.
    int roll = Random::Range(1, 101);
    for (int rarity = 0; rarity < static_cast<int>(Rarity::Godlike); ++rarity) {
        roll -= chances[rarity];
        if (roll <= 0) return static_cast<Rarity>(rarity);
    }
    return Rarity::Godlike;
}

MergeCardHeros::Data MergeCardHeros::GenerateRandomHeroCardData() const {
    return DrawHeroCard(Rarity::Common);
}

MergeCardHeros::Data MergeCardHeros::GenerateRandomHeroCardData2() const {
    if (Random::Range(0, 2) == 1) return DrawSkillCard();
    // A hero's odds go by the best card on the whole belt, a skill's only by cards of that same
    // skill.
    const Data card = DrawHeroCard(HighestOf(CardDataList()));
    card->SkillData =
        DataManager::Instance()->skillHeroDatabaseConfig->GetSkill("10" + HeroCardData::IdOf(card->HeroType));
    return card;
}

MergeCardHeros::Data MergeCardHeros::DrawHeroCard(Rarity highestRarity) const {
    const TroopType type = RandomHeroTypeExcluding();
    const Data card = Share(HeroCard(type, GetRandomRarity(highestRarity)));
    // The collection is searched by type alone, without the rarity. A type the player does not
    // own, which the tutorial or the fallback may deal, starts at level 1.
    const Data owned = DataManager::Instance()->GetHeroCardCollection(HeroCardData::IdOf(type));
    card->Level = owned ? owned->Level : 1;
    return card;
}

MergeCardHeros::Data MergeCardHeros::DrawSkillCard() const {
    const Corvex::SkillList passives = DataManager::Instance()->skillPassiveDatabaseConfig->GetAllSkills().Where(
        [](const Shared<SkillData>& skill) { return skill->abilityType == Corvex::AbilityType::Passive; });
    if (passives.empty()) {
        LOG_ERROR("No passive skills available in the database!");
        return nullptr;
    }
    const Shared<SkillData> skill = Random::Pick(passives);
    const HeroCardList sameSkill = CardDataList().Where([&](const Data& card) { return card->Id == skill->Id; });
    return Share(SkillCard(skill, GetRandomRarity(HighestOf(sameSkill))));
}

MergeCardHeros::Data MergeCardHeros::MergedCard(const HeroCardData& base) {
    // There is no upper bound here, so the base must be below Godlike.
    const auto rarity = static_cast<Rarity>(static_cast<int>(base.RarityType) + 1);
    if (base.CardType == TypeCard::Skill) return Share(SkillCard(base.SkillData, rarity));
    const Data card = Share(HeroCard(base.HeroType, rarity));
    card->SkillData = base.SkillData;
    return card;
}
