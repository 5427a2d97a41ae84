#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"

namespace engine {
class CanvasGroup;
class Label;
class UiRect;
}  // namespace engine

namespace Corvex {

// A toast: a line of text on a small panel, which stays for a while or until it is tapped.
class FloatingMessage : public engine::Component {
public:
    engine::Ref<engine::UiRect> windowRectTransform;
    engine::Ref<engine::CanvasGroup> windowCanvasGroup;
    // Takes the height of its text, and the window follows.
    engine::Ref<engine::Label> floatingText;
    engine::Vec2 panelPadding{40, 32};

    // Makes this the toast that ShowMessage uses.
    void Initialise();
    static void ShowMessage(const std::string& message, float timeMultiplier = 1);
    void OnPanelClick();

private:
    void Show(const std::string& message, float seconds);

    static inline engine::Static<engine::Ref<FloatingMessage>> floatingMessage;
    QuarnTween::TweenCase::Handle animationTweenCase;
};

}  // namespace Corvex
