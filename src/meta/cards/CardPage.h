#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Button;
}

class CardTile;
class MenuLevel;

// What the hero cards' page and the building cards' page share: a list of the player's cards and one of the cards
// still to be won, both rebuilt each time the page is shown.
class CardPage : public engine::Component {
public:
    engine::Ref<MenuLevel> menuLevel;
    engine::Ref<engine::Object> cardsAvailableListContent;
    engine::Ref<engine::Object> cardsLockListContent;
    // Covers the page, but for the deck, while a card waits for a place in it. A tap on it calls that off.
    engine::Ref<engine::Button> cardUIChooseContainerBtn;
    engine::Prefab cardPrefab;

    virtual void LoadHeroData() = 0;
    virtual void PopulateUI() = 0;
    void CloseChooseCard();
    void ResetClickCard();
    static void ClearContent(engine::Object& content);

protected:
    virtual engine::List<engine::Ref<CardTile>> DeckSlots() const = 0;
    // Empties both lists, ready for new tiles.
    void ResetLists();
    void StopWaitingSlots();

private:
    void OnEnable() override;
};
