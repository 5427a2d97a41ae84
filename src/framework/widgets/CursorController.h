#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Texture;
class UiRect;
}  // namespace engine

// A drawn hand that follows the mouse, for recording videos on a desktop. The C key shows and hides it.
// Its object must be a child of a canvas.
class CursorController : public engine::Component {
public:
    engine::Shared<engine::Texture> cursorTexture;
    float normalScale = 1;
    // How far the fingertip lies from the picture's left edge, in tens of pixels.
    float offsetX = 45;

private:
    void Start() override;
    void Update() override;

    void Punch();

    engine::Ref<engine::UiRect> cursorRect;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool isClicked = false;
};
