/*
 * Draws a card's name, level, progress and lock, and manages its shake and tap buttons. ShowCard
 * resets the tile to a given state, which subclasses read to decide what a tap does.
 * StartWaitReplace and StopWaitReplace bracket the time in which a deck tile can give up its
 * place.
 */
#include "meta/cards/CardTile.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

using namespace engine;
using State = TemplateSystems::CardState;

namespace {

constexpr float kShakeSeconds = 0.5f;
const ShakeSettings kShake{.strength = {5, 5, 0}, .vibrato = 10, .randomness = 90};

}  // namespace

void CardTile::ShowCard(const std::string& name, State state, int level, int quantity) {
    cardState = state;
    nameText->SetText(name);
    levelText->SetText(fmt::format("Lv.{}", level));
    ShowProgress(level, quantity);
    ResetClick();
    // A look-only tile skips ShowLock, and with it the wiring of the card button to OnClick.
    if (!isNoEventClick) ShowLock(state == State::Lock);
    StopShaking();
}

void CardTile::ShowLock(bool isLocked) {
    objectlock->SetActive(isLocked);
    if (iconImageElemental) iconImageElemental->Owner().SetActive(!isLocked);
    upgradeProgressSlider->Owner().SetActive(!isLocked);
    progressText->Owner().SetActive(!isLocked);
    levelText->Owner().SetActive(!isLocked);
    cardButton->SetInteractable(!isLocked);
    cardButton->onClick.Set(this, &CardTile::OnClick);
}

void CardTile::SetState(State state) {
    cardState = state;
    ConfigureButtons();
}

void CardTile::Offer(Button& button, Callback action) {
    buttonContainer->SetActive(true);
    button.Owner().SetActive(true);
    button.onClick.Set(this, [this, action] {
        ResetClick();
        action();
    });
}

void CardTile::ResetClick() {
    buttonContainer->SetActive(false);
}

void CardTile::StartWaitReplace() {
    if (!tweenerWait.IsActive()) {
        // Saved only when no shake is running, as a second call would otherwise record a shifted
        // position.
        restingPlace = Owner().LocalPosition();
        tweenerWait = Tweens::ShakePosition(Owner(), kShakeSeconds, kShake).SetLoops(kForever);
    }
    cardState = State::WaitReplace;
}

void CardTile::StopWaitReplace() {
    StopShaking();
    OnClickAction = nullptr;
    cardState = State::Build;
}

void CardTile::StopShaking() {
    // restingPlace starts at zero, so a tile that never shook must not be moved there.
    if (!tweenerWait.IsActive()) return;
    tweenerWait.Kill();
    Owner().SetLocalPosition(restingPlace);
}
