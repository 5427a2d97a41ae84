/*
 * Follows a card's face through a drag and turns the place of its release into an outcome. The
 * start of a drag stops the belt and lifts the face off its root onto a separate layer, while the
 * root stays in the conveyor's list and keeps the place. The end of a drag first clears the drag's
 * state in LetGo and then chooses between slot, belt, bin and field. Outcomes that keep the card
 * must hang the face back under its root, and those that use it up must destroy the face as well
 * as the root.
 */
#include "run/conveyor/DraggableCard.h"

#include "combat/heroes/PlayerController.h"
#include "combat/skills/SkillManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Layers.h"
#include "framework/screens/UIManager.h"
#include "run/conveyor/MergeCardHeros.h"
#include "run/conveyor/SlotBehavior.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;
using Corvex::PlayerController;

namespace {

constexpr float kDraggedAlpha = 0.6f;
// Large enough to show from under the finger.
constexpr float kDraggedScale = 1.25f;
constexpr float kBinHoverScale = 1.03f;
constexpr float kReturnTime = 0.2f;
constexpr float kShortReturnTime = 0.1f;
// Neighbours this far apart, in canvas units, are not yet a queue that a card can join.
constexpr float kWidestGap = 300;

// The ray tests the slot layer alone, so a collider on another layer cannot hide a slot. Null when
// no slot lies under the point.
Ref<SlotBehavior> SlotUnder(Vec2 point) {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(point), kInfinity, LayerMask{Layers::Slot});
    return hit ? hit->collider->Owner().Get<SlotBehavior>() : nullptr;
}

// Both steps must be done. Until then a hero can still be dropped on an empty slot, but any other
// drop sends the card back.
bool IsLockedByTutorial() {
    return !Tutorial::IsDone(TutorialStepID::Tutorial_Begin) || !Tutorial::IsDone(TutorialStepID::Pick_Pipe_1);
}

}  // namespace

void DraggableCard::Initialize(Ref<MergeCardHeros> conveyor, Shared<HeroCardData> data) {
    mergeCardHeros = conveyor;
    cardData = std::move(data);
    // Read now, while the face still hangs from its root. During a drag its parent is the drag
    // layer.
    parentTrans = Owner().Parent();
    conveyorBeltRect = UiRect::Of(*conveyor->conveyorBelt);
}

void DraggableCard::OnBeginDrag(const PointerEvent& pointer) {
    mergeCardHeros->PauseMoveCards();
    // It may have been caught on its way back, or in the middle of its root's pop.
    Tweens::Kill(Owner());
    Owner().SetParent(mergeCardHeros->cardDrag);
    // Undoes any scale the face brings from a root caught in mid-pop. The enlargement for the drag
    // goes into drawnScale, so the two do not mix.
    Owner().SetLocalScale(1);
    Owner().SetPosition({pointer.position, 0});
    GetRect().drawnScale = kDraggedScale;
    isDrag = true;
}

void DraggableCard::OnDrag(const PointerEvent& pointer) {
    canvasGroup->alpha = kDraggedAlpha;
    Owner().SetPosition({pointer.position, 0});
    RecommendSlots(true);

    const bool offBelt = !conveyorBeltRect->ContainsScreenPoint(pointer.position);
    // The queue runs on as soon as the face leaves the belt, and returning within the same drag
    // does not stop it again.
    if (offBelt) mergeCardHeros->ResumeMoveCards();
    UiRect& bin = *mergeCardHeros->cardEraseArea;
    bin.Owner().SetActive(offBelt);
    bin.drawnScale = bin.ContainsScreenPoint(pointer.position) ? kBinHoverScale : 1;
}

void DraggableCard::OnEndDrag(const PointerEvent& pointer) {
    // OnDisable may already have ended this drag, and then nothing is left to decide.
    if (!isDrag) return;
    LetGo();
    RecommendSlots(false);
    // The level may have ended under the finger, and a level-up must not open over its result.
    if (pointer.canceled || !UISystems::UIManager::IsGame()) return GoBack(kReturnTime);

    // Slots are tried before the tutorial lock, so that a hero can be placed while the lock holds.
    // A filled slot or a skill card leads back to the belt.
    if (const Ref<SlotBehavior> slot = SlotUnder(pointer.position)) {
        slot->IsEmpty() && !IsSkill() ? PlayHero(slot) : GoBack(kReturnTime);
    } else if (IsLockedByTutorial()) {
        GoBack(kReturnTime);
    } else if (conveyorBeltRect->ContainsScreenPoint(pointer.position)) {
        DropOnBelt();
    } else {
        DropOffBelt(pointer.position);
    }
}

void DraggableCard::OnDisable() {
    // The card was taken from under the finger, so the drag's end will never come.
    if (isDrag && mergeCardHeros) LetGo();
}

// Both ends of a drag, OnEndDrag and OnDisable, come through here. Clearing the flag makes the
// later of the two do nothing.
void DraggableCard::LetGo() {
    isDrag = false;
    canvasGroup->alpha = 1;
    GetRect().drawnScale = 1;
    mergeCardHeros->ResumeMoveCards();
    mergeCardHeros->cardEraseArea->Owner().SetActive(false);
}

void DraggableCard::RecommendSlots(bool shown) {
    PlayerController::Instance()->UnhighlightAllSlot();
    PlayerController::Instance()->ToggleRecommendSlot(*cardData, shown);
}

void DraggableCard::DropOnBelt() {
    const int index = FindNewIndex();
    index < 0 ? GoBack(kShortReturnTime) : InsertCardAtPosition(index);
}

// The place between the two neighbours that the face is between, or -1.
int DraggableCard::FindNewIndex() const {
    const List<Ref<Object>>& cards = mergeCardHeros->Cards();
    const int ownIndex = cards.IndexOf(parentTrans);
    // The face is on another layer, so its position is converted into the belt's space, in which
    // the roots' local positions are given.
    const float x = conveyorBeltRect->Owner().ToLocal(Owner().Position()).x;
    for (int i = 0; i + 1 < cards.Count(); ++i) {
        // Pairs that include the card's own root are skipped: a drop beside its old place is no
        // move and gives -1.
        if (i == ownIndex || i + 1 == ownIndex) continue;
        const float left = cards[i]->LocalPosition().x;
        const float right = cards[i + 1]->LocalPosition().x;
        // The result counts the queue without this card. In A B C D, moving A between C and D
        // finds i = 2 and returns 2, which gives B C A D. Moving D between A and B finds i = 0 and
        // returns 1, which gives A D B C.
        if (left < x && x < right && right - left < kWidestGap) return ownIndex < i ? i : i + 1;
    }
    return -1;
}

void DraggableCard::InsertCardAtPosition(int targetIndex) {
    const int index = mergeCardHeros->Cards().IndexOf(parentTrans);
    if (index < 0 || index == targetIndex || targetIndex == -1) return;
    // The root moves to the face before it takes the face back, so the two line up and slide into
    // the new place together.
    parentTrans->SetPosition(Owner().Position());
    // Drawn last, it slides over the others rather than under them.
    parentTrans->SetAsLastSibling();
    Owner().SetParent(parentTrans);
    Owner().SetLocalScale(1);
    mergeCardHeros->Reorder(parentTrans, targetIndex);
}

void DraggableCard::DropOffBelt(Vec2 point) {
    // Tested before the card's type, since the bin takes heroes and skills alike.
    if (mergeCardHeros->cardEraseArea->ContainsScreenPoint(point)) return RemoveCard(true);
    if (IsSkill()) {
        Corvex::SkillManager::Instance()->ApplyPassiveEffects(*cardData);
        mergeCardHeros->onSkillCardUsed.Raise(*cardData);
    } else if (!PlayerController::Instance()->IsFullHeroes()) {
        return PlayHero(nullptr);
    }
    LOG_ERROR("not");
    GoBack(kReturnTime);
}

// OnCardDropped destroys the root, but the face hangs from the drag layer at this point and has to
// be destroyed separately.
void DraggableCard::PlayHero(Ref<SlotBehavior> slot) {
    mergeCardHeros->OnCardDropped(parentTrans, cardData, true, slot);
    Owner().Destroy();
}

// Destroys the root itself, because the conveyor's RemoveCard only takes it off the list and pays
// the experience.
void DraggableCard::RemoveCard(bool isAddExperience) {
    Owner().Destroy();
    parentTrans->Destroy();
    mergeCardHeros->RemoveCard(parentTrans, cardData->RarityType, isAddExperience);
}

void DraggableCard::GoBack(float duration) {
    parentTrans->SetAsLastSibling();
    Owner().SetParent(parentTrans);
    Owner().SetLocalScale(1);
    // The target is the root's own origin, not a point on the screen, so the face lands on its
    // card even if the belt moves the root meanwhile.
    Tweens::LocalMove(Owner(), Vec3(0), duration);
}

bool DraggableCard::IsSkill() const {
    return cardData->CardType == TemplateSystems::TypeCard::Skill;
}
