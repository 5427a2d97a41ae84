/*
 * Loads the data and then draws the tiles from it whenever the page is enabled, and calls off the
 * choice of a deck place.
 */
#include "meta/cards/CardPage.h"

#include "engine/ui/Button.h"
#include "meta/MenuLevel.h"
#include "meta/cards/CardTile.h"

using namespace engine;

void CardPage::OnEnable() {
    LoadHeroData();
    PopulateUI();
}

void CardPage::ResetLists() {
    ClearContent(*cardsAvailableListContent);
    ClearContent(*cardsLockListContent);
    if (!cardUIChooseContainerBtn) return;
    cardUIChooseContainerBtn->Owner().SetActive(false);
    cardUIChooseContainerBtn->onClick.Set(this, &CardPage::CloseChooseCard);
}

void CardPage::CloseChooseCard() {
    StopWaitingSlots();
    if (cardUIChooseContainerBtn) cardUIChooseContainerBtn->Owner().SetActive(false);
    menuLevel->UnLockMenuUI();
}

void CardPage::StopWaitingSlots() {
    for (const Ref<CardTile>& slot : DeckSlots()) {
        // StopWaitReplace sets a tile to Build and drops its action whatever its state, so just
        // the waiting slots may be passed to it.
        if (slot->CardState() == TemplateSystems::CardState::WaitReplace) slot->StopWaitReplace();
    }
}

void CardPage::ResetClickCard() {
    for (const Ref<CardTile>& slot : DeckSlots()) slot->ResetClick();
}

void CardPage::ClearContent(Object& content) {
    content.DestroyChildren();
}
