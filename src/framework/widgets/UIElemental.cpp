/*
 * Shows the sprite configured for an element, or hides icon and frame when there is none; Setup
 * does nothing unless all three references are set.
 */
#include "framework/widgets/UIElemental.h"

#include "data/tables/ConfigElemental.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

void UIElemental::Setup(ElementType type) {
    if (!configElemental || !elementIcon || !rectTransform) return;
    const auto sprite = type == ElementType::None ? nullptr : configElemental->GetElementSprite(type);
    const bool shown = static_cast<bool>(sprite);
    if (shown) elementIcon->sprite = sprite;
    elementIcon->SetEnabled(shown);
    rectTransform->SetActive(shown);
}
