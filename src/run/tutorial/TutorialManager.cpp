/*
 * Moves the player from step to step, with at most one step current. SetTutorial hides whatever is
 * up, and Begin sets the lock, shows the step and subscribes to its controller. When the
 * controller reports completion, OnStepCompleted saves the step and then starts the next, hides
 * everything or leaves the step up. Hiding and forgetting differ: HideAll keeps the current step,
 * ForgetCurrentStep drops it.
 */
#include "run/tutorial/TutorialManager.h"

#include "data/PlayerPrefsManager.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "framework/screens/UIManager.h"
#include "run/tutorial/TutorialStep.h"
#include "run/tutorial/TutorialStepController.h"

using namespace engine;
using UISystems::UIManager;
using enum TutorialStepID;

namespace {

bool StartsUnlocked(TutorialStepID id) {
    return id == Build_House || id == Build_Tower || id == Start_Attack2 || id == Start_Attack3;
}

}  // namespace

void TutorialManager::Wake() {
    // The first manager to wake holds the role and the two UI events; a later one stays out, and
    // OnDestroy clears only the holder.
    if (*first) return;
    *first = this;
    UIManager::onTotorial.Set(this, &TutorialManager::SetTutorial);
    UIManager::onCloseTotorial.Set(this, &TutorialManager::HideAllTutorials);
}

void TutorialManager::OnDestroy() {
    if (*first == this) *first = nullptr;
}

int TutorialManager::GetTutorial(int id) {
    return UISystems::PlayerPrefsManager::GetTutorial(id);
}

void TutorialManager::SaveTutorial(int id) {
    UISystems::PlayerPrefsManager::SaveTutorial(id);
}

std::optional<TutorialStepID> TutorialManager::CurrentStepID() const {
    return currentStepController ? std::optional(currentStepController->GetStepID()) : std::nullopt;
}

bool TutorialManager::IsStepActive() const {
    return currentStepController && currentStepController->IsStepActive();
}

bool TutorialManager::IsStepOnScreen() const {
    return currentStepController && currentStepController->Owner().IsActive();
}

void TutorialManager::SetTutorial(TutorialStepID id) {
    if (CheckCompleteTutorial(id)) return;
    // The conveyor asks for the first step again, when the player may be in the middle of it.
    if (IsStepActive() && CurrentStepID() == id) return;
    const int number = static_cast<int>(id);
    const Ref<TutorialStep> step = _listTutorial.HasIndex(number) ? _listTutorial[number] : nullptr;
    // Switches this step off too if it was still up, so that showing it runs its OnEnable again
    // and replays the cut-out.
    ForgetCurrentStep();
    // The lock goes on only with a step whose cut-out takes it off again.
    if (step) Begin(*step, id);
    Analytics::TutorialStepStarted(number);
}

void TutorialManager::Begin(TutorialStep& step, TutorialStepID id) {
    SetLocked(!StartsUnlocked(id));
    // Before the step is shown, since one without a cut-out is ready at once.
    step.onUnmaskSequenceComplete.Remove(this);
    step.onUnmaskSequenceComplete.Add(this, [this] { SetLocked(false); });
    step.Owner().SetActive(true);

    currentStepController = step.Owner().Get<TutorialStepController>();
    if (!currentStepController) return;
    currentStepController->onStepCompleted.Add(this, [this, id] { OnStepCompleted(id); });
    onTutorialStepStarted.Raise(id);
    currentStepController->StartStep();
}

// The checks in SetTutorial run after the wait, so a step completed meanwhile is not started.
Routine TutorialManager::DelaySetTutorial(TutorialStepID id, float seconds) {
    co_await Seconds{seconds};
    SetTutorial(id);
}

void TutorialManager::CompleteCurrentStep(TutorialStepID id) {
    // With no current step the optional is empty and differs from every id, so the pointer below
    // is set.
    if (CurrentStepID() != id) return;
    currentStepController->CompleteStep();
    Analytics::TutorialStepCompleted();
}

void TutorialManager::OnStepCompleted(TutorialStepID id) {
    SaveTutorial(static_cast<int>(id));
    onTutorialStepCompleted.Raise(id);
    switch (id) {
        case Tutorial_Begin:
        case Pick_Pipe_1:
        case Pick_Pipe_2:
        case Reroll:
        case Pick_Pipe_3:
        case Merge_Pipe_1:
        case Merge_Pipe_2:
        case Merge_Troop:
        case Card_Menu:
        case Pick_Card:
            // The chain follows the enum's numbers, so a step inserted between two of these
            // becomes the first one's successor. A successor that is already done is refused, and
            // the completed step then stays up.
            SetTutorial(static_cast<TutorialStepID>(static_cast<int>(id) + 1));
            break;
        case Start_Attack:
        case Start_Attack_2:
        case Upgrade_Card:
            HideAll();
            break;
        case Back_to_fight:
            UIManager::onResumeGame.Raise();
            HideAll();
            break;
        // Other steps stay up and current, which leaves them to the director to clear once their
        // guide no longer waits.
        default:
            break;
    }
}

void TutorialManager::ForgetCurrentStep() {
    // Without this, a step begun twice would be saved and chained twice on completing.
    if (currentStepController) currentStepController->onStepCompleted.Remove(this);
    currentStepController = nullptr;
    HideAll();
}

void TutorialManager::HideAll() {
    for (const Ref<TutorialStep>& step : _listTutorial) {
        if (step) step->Owner().SetActive(false);
    }
    // A cut-out that is stopped on its way never lifts the lock.
    SetLocked(false);
}

// The id only decides whether to act and what is logged: whichever step is current is dropped, and
// none is saved.
void TutorialManager::HideAllTutorials(TutorialStepID id) {
    if (CheckCompleteTutorial(id)) return;
    ForgetCurrentStep();
    UIManager::onResumeGame.Raise();
    Analytics::TutorialStepCompleted();
    LOG_INFO("Tutorial Step Completed: {}", EnumName(id));
}

void TutorialManager::SetLocked(bool locked) {
    if (_lockObj) _lockObj->Owner().SetActive(locked);
}
