#pragma once

#include <string>

#include "data/CardEnums.h"
#include "engine/tween/Tween.h"
#include "meta/cards/CardView.h"

namespace engine {
class Button;
}

// A hero's or a building's card on the card page.
class CardTile : public CardView {
public:
    // For a tile that is only to be looked at.
    bool isNoEventClick = false;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> iconImageElemental;  // optional
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Object> objectlock;
    engine::Ref<engine::Button> cardButton;
    // Holds the buttons that a tap can bring up.
    engine::Ref<engine::Object> buttonContainer;
    engine::Ref<engine::Button> upgradeButton;

    // What a tap does while the tile waits to be replaced.
    engine::Callback OnClickAction;

    TemplateSystems::CardState CardState() const { return cardState; }
    void SetState(TemplateSystems::CardState state);
    virtual void OnClick() = 0;
    virtual void ConfigureButtons() = 0;
    void ResetClick();
    // Shakes until it is replaced or the choice is called off.
    void StartWaitReplace();
    void StopWaitReplace();

protected:
    void ShowCard(const std::string& name, TemplateSystems::CardState state, int level, int quantity);
    // Shows a button of the container, whose tap hides the container and then acts.
    void Offer(engine::Button& button, engine::Callback action);

private:
    void ShowLock(bool isLocked);
    void StopShaking();

    TemplateSystems::CardState cardState = TemplateSystems::CardState::Build;
    engine::Tween tweenerWait;
    engine::Vec3 restingPlace{0};
};
