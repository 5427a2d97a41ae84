#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Corvex {

// Two pages on how elements work, with the texts of the game's settings. It opens when its object is switched on.
class UIElementGuide : public engine::Component {
public:
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Object> buttonNext;
    engine::Ref<engine::Object> buttonClose;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void OnNext() { ShowPage(indexStep + 1); }
    void OnClose();

private:
    void OnEnable() override;
    void ShowPage(int index);
    void StopMoving();

    int indexStep = 0;
};

}  // namespace Corvex
