/*
 * Paints a badge in one of three looks by switching on the chosen skin object and switching off
 * the other two.
 */
#pragma once

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

// A chapter's badge, which looks completed, current or locked.
class CupUI : public engine::Component {
public:
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Object> completedSkin;
    engine::Ref<engine::Object> currentOutline;
    engine::Ref<engine::Object> lockedSkin;

    void SetLevel(int level) { levelText->SetText(engine::ToText(level)); }
    void SetCompletedSkin() { ShowOnly(completedSkin); }
    void SetCurrentSkin() { ShowOnly(currentOutline); }
    void SetLockedSkin() { ShowOnly(lockedSkin); }

private:
    void ShowOnly(engine::Ref<engine::Object> look) {
        for (const auto& skin : {completedSkin, currentOutline, lockedSkin}) skin->SetActive(skin == look);
        // The completed look carries no number, so the label goes off with it and comes back with
        // the others.
        levelText->Owner().SetActive(look != completedSkin);
    }
};
