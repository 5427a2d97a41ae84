/*
 * Tells what a field slot can take and shows it to the player. Occupancy is read from the objects
 * under the first child, while upgrades go by the stored hero, so code that places or removes a
 * hero has to keep both in step.
 */
#include "run/conveyor/SlotBehavior.h"

#include "combat/heroes/CharacterBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;

bool SlotBehavior::IsEmpty() const {
    // The slot must have at least one child, even when no hero stands on it.
    return Owner().Children().front()->Children().empty();
}

void SlotBehavior::HandleCharacter(const HeroCardData& cardData, const Callback& success, const Callback& fail) {
    const bool upgrades = characterBehaviour && characterBehaviour->CanUpgradeWithCard(cardData);
    if (upgrades) characterBehaviour->UpgradeHero(cardData);
    // A slot without a hero counts as a failure too.
    if (const Callback& outcome = upgrades ? success : fail) outcome();
}

void SlotBehavior::SetHighlight(SlotState state) {
    highlightObj->SetActive(state != SlotState::None);
    if (state == SlotState::None) return;
    highlightObj->Get<SpriteRenderer>()->color = state == SlotState::Red ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
}

void SlotBehavior::ToggleRecommend(bool value, Color color) {
    plusImage->Owner().SetActive(value);
    plusImage->color = color;
}

bool SlotBehavior::IsTutorialSummonSlotActive() const {
    // The tutorial's own slot gives false, so it stays usable during the step.
    return !IsTutorialSlot && !Tutorial::IsDone(TutorialStepID::Tutorial_Begin);
}

bool SlotBehavior::IsTutorialMergeSlotActive() const {
    return !IsTutorialSlot && !Tutorial::IsDone(TutorialStepID::Pick_Pipe_1);
}
