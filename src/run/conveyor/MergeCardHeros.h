#pragma once

#include "data/HeroCardData.h"
#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Slider;
class UiRect;
}  // namespace engine

class HeroCardUI;
class SlotBehavior;

// The conveyor: it brings hero and skill cards, queues them from its end towards its entry, and merges three equal
// neighbours into one card of the next rarity. It restarts with every level and takes no notice of the pause.
class MergeCardHeros : public engine::Component {
public:
    using Rarity = TemplateSystems::TypeRarityHero;
    using Card = engine::Ref<engine::Object>;
    using Data = engine::Shared<HeroCardData>;

    int countMerge = 3;
    // Its root carries a HeroCardUI.
    engine::Prefab cardPrefab;
    // The cards' parent, and the area in which a drag reorders.
    engine::Ref<engine::Object> conveyorBelt;
    // The parent of a card's face while it is dragged.
    engine::Ref<engine::Object> cardDrag;
    // The bin.
    engine::Ref<engine::UiRect> cardEraseArea;
    // Where new cards appear, and where the first one rests. Both are anchored like the cards.
    engine::Ref<engine::UiRect> pointInit;
    engine::Ref<engine::UiRect> pointEnd;
    // Optional.
    engine::Ref<engine::Slider> spawnProgressBar;
    float cardSpacing = 180;
    float spawnInterval = 6;
    // A cover that is shown during a restart, and a panel that slides away after it.
    engine::Ref<engine::UiRect> maskRect;
    engine::Ref<engine::UiRect> rectTransform;

    // A skill card was dropped on the field, and has been applied.
    engine::Event<const HeroCardData&> onSkillCardUsed;

    // The cards' root objects, from the belt's end. Each holds its own data.
    const engine::List<Card>& Cards() const { return cards; }
    void SetCards(engine::List<Card> value) { cards = std::move(value); }
    engine::List<Data> CardDataList() const;
    bool IsMerging() const { return isMerging; }
    engine::Vec2 RestingPlace(int index) const;
    // In canvas units a second.
    float CardSpeed() const;

    // Restarts the belt after a wait. Restarts that wait side by side count as one.
    void Init();
    void ResetCards();
    void StartAnimation();
    void AnimationEnd();

    void SpawnInitialCards(int count);
    engine::Routine SpawnCards();
    void SpawnCard(Data data) { SpawnCardAtIndex(cards.Count(), std::move(data)); }
    void SpawnCardAtIndex(int index, Data data);

    // The draw (MergeCardHerosDraw.cpp). The first cards are plain heroes; of the later ones, half are skills.
    Data GenerateRandomHeroCardData() const;
    // Null when a skill is due and there is none.
    Data GenerateRandomHeroCardData2() const;
    // The odds improve with the best comparable card on the belt.
    static Rarity GetRandomRarity(Rarity highestRarity);
    TroopType RandomHeroTypeExcluding() const;

    void MoveCards();
    void CheckForMerge();
    void MergeCards(int startIndex, Data baseCardData);
    // While paused, cards neither move nor merge.
    void PauseMoveCards() { isMoveCardsPaused = true; }
    void ResumeMoveCards() { isMoveCardsPaused = false; }

    // Gives a card another place in the queue, and slides them all to their places.
    void Reorder(Card card, int targetIndex);
    // Destroys a card that was played.
    void OnCardDropped(Card card, Data cardData, bool spawnHero, engine::Ref<SlotBehavior> slot);
    // Takes a card out of the queue, and leaves destroying it to the caller.
    void RemoveCard(Card card, Rarity typeRarity, bool isAddExperience);
    void OnCardDraggedOut(Card card, Data cardData);

private:
    void Wake() override;
    void Update() override;

    engine::Routine DelayedInit();
    engine::Routine EndAnimationAfter(float seconds);
    void AnimateEntry(int index);
    void ShowSpawnProgress(float seconds);
    HeroCardUI& ViewAt(int index) const;
    float DistanceFromRest(int index) const;
    bool CanMergeAt(int index) const;
    engine::Routine MergeEffect(int startIndex, Data baseCardData);
    Data DrawSkillCard() const;
    Data DrawHeroCard(Rarity highestRarity) const;
    static Data MergedCard(const HeroCardData& base);

    engine::List<Card> cards;
    // Cards dealt since the last reset, not counting the results of merges.
    int cardCount = 0;
    bool isMoveCardsPaused = false;
    bool isMerging = false;
};
