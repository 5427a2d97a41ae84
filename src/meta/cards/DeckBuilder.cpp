/*
 * Sorts the hero cards into deck, available and locked lists and draws the tiles from them. To
 * swap, StartPickReplacement arms the deck slots and locks the menu, a tap on a slot runs
 * SwapCards, and the end of the slide calls CloseChooseCard, which hides the overlay and unlocks
 * the menu. The sorted lists hold the same shared cards as the collection, so a state changed here
 * is what gets saved. After cards are added or removed, SortCollection has to run before
 * PopulateUI.
 */
#include "meta/cards/DeckBuilder.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/MenuLevel.h"
#include "meta/cards/HeroCardBuildUI.h"
#include "meta/cards/PopupUpgradeCardHeros.h"

using namespace engine;
using TemplateSystems::CardState;
using TemplateSystems::DataManager;

namespace {

constexpr int kMaxCollectionSize = 10;
constexpr float kSwapSeconds = 0.2f;

HeroCardList& Collection() {
    return DataManager::Instance()->CardsCollectionData();
}

// Slides a tile to a place, and puts it back where it was when it arrives.
void Visit(Object& tile, Vec3 place, Callback arrived = {}) {
    // The starting place is read while the slide is being set up, before the tile has moved.
    Tweens::Move(tile, place, kSwapSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([&tile, home = tile.LocalPosition(), arrived] {
            tile.SetLocalPosition(home);
            if (arrived) arrived();
        });
}

}  // namespace

void DeckBuilder::LoadHeroData() {
    DataManager::Instance()->LoadHeroCollection();
    SortCollection();
    // Frees the menu in case the page was left while a card was still waiting for its place.
    menuLevel->UnLockMenuUI();
}

void DeckBuilder::SortCollection() {
    const DataManager& data = *DataManager::Instance();
    cardDataHeroBuilds.clear();
    cardDataAvailables.clear();
    cardDataLockeds.clear();
    for (const Card& card : Collection()) {
        // Setup needs a catalogue entry for the name and icon, so a card without one gets no tile.
        if (!data.GetInfoDataHero(*card)) {
            LOG_ERROR("The hero card \"{}\" is not in the catalogue", card->Id);
            continue;
        }
        (card->CardState == CardState::Build ? cardDataHeroBuilds : cardDataAvailables).Add(card);
    }
    for (const auto& hero : data.herosInfoData->Data) {
        if (hero->IsAvatar() || data.GetHeroCardCollection(hero->CardId())) continue;
        // Made just for display: it goes into the locked list and not into the collection, so it
        // is not saved.
        cardDataLockeds.Add(
            Share(HeroCardData{.Id = hero->CardId(), .HeroType = hero->GetTroopType(), .CardState = CardState::Lock}));
    }
}

void DeckBuilder::PopulateUI() {
    ResetLists();
    for (int i = 0; i < cardBuildslots.Count(); ++i) {
        // With 3 deck cards and 5 slots, slots 0 to 2 are filled and slots 3 and 4 are switched
        // off.
        const bool isFilled = cardDataHeroBuilds.HasIndex(i);
        cardBuildslots[i]->Owner().SetActive(isFilled);
        if (isFilled) cardBuildslots[i]->Setup(cardDataHeroBuilds[i], *this);
    }
    for (const Card& card : cardDataAvailables) CreateHeroCardUI(card, *cardsAvailableListContent);
    for (const Card& card : cardDataLockeds) CreateHeroCardUI(card, *cardsLockListContent);
}

HeroCardBuildUI& DeckBuilder::CreateHeroCardUI(Card heroCardData, Object& parent) {
    HeroCardBuildUI& tile = Instantiate<HeroCardBuildUI>(cardPrefab, {.parent = parent});
    tile.Setup(std::move(heroCardData), *this);
    return tile;
}

void DeckBuilder::ShowUpgradePopup(HeroCardBuildUI& ui, Card cardData) {
    if (!popupUpgradeCardHero) return;
    // The callback redraws the tile after each drawing of the popup, so both show the same level.
    popupUpgradeCardHero->Setup(cardData, ui, *this,
                                [this, tile = Ref(ui), cardData] { tile->Setup(cardData, *this); });
    popupUpgradeCardHero->Owner().SetActive(true);
}

void DeckBuilder::StartPickReplacement(HeroCardBuildUI& selectedCard) {
    for (const Ref<HeroCardBuildUI>& slot : cardBuildslots) {
        if (slot->CardState() != CardState::Build) continue;
        slot->StartWaitReplace();
        slot->OnClickAction = [this, selected = Ref(selectedCard), slot] { SwapCards(*selected, *slot); };
    }
    cardUIChoose->Setup(selectedCard.GetCardData(), *this);
    cardUIChooseContainerBtn->Owner().SetActive(true);
    menuLevel->LockMenuUI();
}

void DeckBuilder::SwapCards(HeroCardBuildUI& availableCard, HeroCardBuildUI& buildCard) {
    const Card joining = availableCard.GetCardData();
    const Card leaving = buildCard.GetCardData();
    const int slot = cardBuildslots.IndexOf(buildCard);
    const int place = cardDataAvailables.IndexOf(joining);
    // Swapping in place keeps the other cards' order. If either card is not found, neither the
    // lists nor the states change.
    if (slot >= 0 && place >= 0) {
        std::swap(cardDataHeroBuilds[slot], cardDataAvailables[place]);
        joining->CardState = CardState::Build;
        leaving->CardState = CardState::Available;
        DataManager::Instance()->SaveHeroCollection(Collection());
    }
    buildCard.Setup(joining, *this);
    availableCard.Setup(leaving, *this);
    cardUIChoose->Setup(leaving, *this);
    StopWaitingSlots();
    // By now Setup has ended the slot's shake and put it back, so the slide starts from the
    // resting place.
    AnimateSwap(availableCard.Owner(), buildCard.Owner());
}

// The tile in the list is faded out rather than switched off, or its neighbours would close the gap.
void DeckBuilder::AnimateSwap(Object& availableTile, Object& slotTile) {
    const Ref fade = availableTile.GetOrAdd<CanvasGroup>();
    fade->alpha = 0;
    // The overlay and the menu lock last until this slide arrives.
    Visit(cardUIChoose->Owner(), slotTile.Position(), [this, fade] {
        if (fade) fade->alpha = 1;
        CloseChooseCard();
    });
    Visit(slotTile, availableTile.Position());
}

void DeckBuilder::AddToCollection(Card card) {
    // The limit counts deck cards too: with 9 cards one more is taken, with 10 it is refused.
    if (Collection().Count() >= kMaxCollectionSize) {
        LOG_WARNING("Collection is full!");
        return;
    }
    Collection().Add(std::move(card));
    SortCollection();
    PopulateUI();
}

void DeckBuilder::RemoveFromCollection(const Card& card) {
    Collection().Remove(card);
    SortCollection();
    PopulateUI();
}

void DeckBuilder::SaveCollection() {
    DataManager::Instance()->SaveHeroCollection(Collection());
    LOG_INFO("Hero collection saved!");
}

List<Ref<CardTile>> DeckBuilder::DeckSlots() const {
    return {cardBuildslots.begin(), cardBuildslots.end()};
}
