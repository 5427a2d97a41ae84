/*
 * Lends out text objects from a pool that Wake fills in advance. ShowText takes the one at the
 * front, and the end of its rise puts it at the back. Both tweens run on unscaled time, so a text
 * finishes even while the game's time stands still.
 */
#include "run/timed/UIFloatingTextController.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

constexpr float kStartHeight = 50;
constexpr float kRise = 50;
constexpr float kSeconds = 1;

}  // namespace

void UIFloatingTextController::Wake() {
    ManualSingletonMono::Wake();
    for (int i = 0; i < poolSize; ++i) textPool.emplace_back(floatingTextPrefab.BuildInactive({.parent = Owner()}));
}

void UIFloatingTextController::ShowText(const std::string& text, Vec3 position, Ref<Object> parent) {
    // A text stays under the parent it was last shown in, and goes with it.
    std::erase_if(textPool, [](const Ref<Object>& idle) { return !idle; });
    if (textPool.empty()) return;
    Object& object = *textPool.front();
    textPool.pop_front();

    object.SetActive(true);
    object.SetParent(parent);
    // For a point at height 200, the text starts at 250 and ends at 300.
    object.SetPosition(position + kUp * kStartHeight);

    Label& label = *object.Get<Label>();
    label.SetText(text);
    // The previous fade left a reused text at 0.
    label.SetAlpha(1);
    Tweens::Fade(label, 0, kSeconds).SetUnscaled();
    Tweens::MoveY(object, object.Position().y + kRise, kSeconds)
        .SetUnscaled()
        .SetOwner(this)
        .OnComplete([this, &object] {
            object.SetActive(false);
            textPool.emplace_back(object);
        });
}
