/*
 * Keeps one selected hero and one button, which is moved to each hero tapped. Pressing it removes
 * the hero and pays its experience.
 */
#include "run/conveyor/HeroDeleteHandler.h"

#include "combat/heroes/Character.h"
#include "combat/heroes/CharacterBehaviour.h"
#include "combat/heroes/PlayerController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "framework/screens/UIManager.h"
#include "run/hud/UIGameCtr.h"

using namespace engine;

void HeroDeleteHandler::Start() {
    mainCamera = Camera::Main();
}

void HeroDeleteHandler::OnHeroClicked(Ref<Corvex::Combat::CharacterBehaviour> hero) {
    DeselectHero();
    if (!hero) return;
    selectedHero = hero;
    // Made on the first tap and then reused, so the click handler is added once and a press does
    // not run it several times.
    if (!deleteButtonInstance) {
        deleteButtonInstance = Instantiate(deleteButtonPrefab, {.parent = Owner()});
        deleteButtonInstance->GetInChildren<Button>()->onClick.Add(this, &HeroDeleteHandler::DeleteSelectedHero);
    }
    deleteButtonInstance->SetPosition({Vec2(mainCamera->WorldToScreenPoint(hero->Owner().Position())), 0});
    deleteButtonInstance->SetActive(true);
}

void HeroDeleteHandler::DeleteSelectedHero() {
    if (!selectedHero) return;
    Corvex::PlayerController::Instance()->Characters().Remove(selectedHero);
    // The rarity is read before the hero is destroyed.
    UISystems::UIManager::instance()->UIGameplayCtr->AddExperience(selectedHero->Data()->RarityType());
    selectedHero->Owner().Destroy();
    // Clears the selection, so another press finds no hero and pays nothing.
    DeselectHero();
}

void HeroDeleteHandler::DeselectHero() {
    if (deleteButtonInstance) deleteButtonInstance->SetActive(false);
    selectedHero = nullptr;
}
