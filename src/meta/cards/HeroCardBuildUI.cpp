/*
 * Draws a hero's card and routes its taps by state. A deck card opens the upgrade popup, a slot
 * waiting to be replaced runs its stored action, and another card shows or hides its pick and
 * upgrade buttons.
 */
#include "meta/cards/HeroCardBuildUI.h"

#include "data/DataManager.h"
#include "engine/scene/Object.h"
#include "framework/screens/UIManager.h"
#include "meta/cards/DeckBuilder.h"

using namespace engine;
using State = TemplateSystems::CardState;

void HeroCardBuildUI::Setup(Shared<HeroCardData> data, DeckBuilder& builder) {
    cardData = std::move(data);
    deckBuilder = builder;
    const auto hero = TemplateSystems::DataManager::Instance()->GetInfoDataHero(*cardData);
    UISystems::UIManager::LoadIcon("Hero_" + hero->Id, iconImage);
    ShowCard(hero->Name, cardData->CardState, cardData->Level, cardData->Quantity);
}

void HeroCardBuildUI::OnClick() {
    if (CardState() == State::Build) {
        OpenUpgradePopup();
    } else if (CardState() == State::WaitReplace) {
        // A copy, since the swap clears the action while it runs.
        if (const Callback action = OnClickAction) action();
    } else if (buttonContainer->IsActive()) {
        ResetClick();
    } else {
        deckBuilder->ResetClickCard();
        ConfigureButtons();
    }
}

// Offer hides the buttons before acting, so neither stays up behind the popup or the overlay.
void HeroCardBuildUI::ConfigureButtons() {
    Offer(*pickButton, [this] { deckBuilder->StartPickReplacement(*this); });
    Offer(*upgradeButton, [this] { OpenUpgradePopup(); });
}

void HeroCardBuildUI::OpenUpgradePopup() {
    deckBuilder->ShowUpgradePopup(*this, cardData);
}
