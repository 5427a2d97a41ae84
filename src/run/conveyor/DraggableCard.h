#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace engine {
class CanvasGroup;
}

struct HeroCardData;
class MergeCardHeros;
class SlotBehavior;

// The face of a conveyor card. Where a drag ends decides whether the card moves along the belt, goes into the bin for
// experience, is played on the field or returns to its place.
class DraggableCard : public engine::UiComponent, public engine::DragHandler {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Initialize(engine::Ref<MergeCardHeros> conveyor, engine::Shared<HeroCardData> data);
    // The card's root, which stays on the belt.
    engine::Ref<engine::Object> ParentTrans() const { return parentTrans; }
    bool IsDrag() const { return isDrag; }

    void OnBeginDrag(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnEndDrag(const engine::PointerEvent& pointer) override;

    // The index counts in the queue without this card.
    void InsertCardAtPosition(int targetIndex);
    void RemoveCard(bool isAddExperience);

private:
    void OnDisable() override;

    void LetGo();
    void RecommendSlots(bool shown);
    void DropOnBelt();
    void DropOffBelt(engine::Vec2 point);
    void PlayHero(engine::Ref<SlotBehavior> slot);
    void GoBack(float duration);
    int FindNewIndex() const;
    bool IsSkill() const;

    engine::Ref<engine::Object> parentTrans;
    engine::Ref<MergeCardHeros> mergeCardHeros;
    engine::Shared<HeroCardData> cardData;
    engine::Ref<engine::UiRect> conveyorBeltRect;
    bool isDrag = false;
};
