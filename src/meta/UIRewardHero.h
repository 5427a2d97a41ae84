#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// The screen that presents a newly unlocked hero.
class UIRewardHero : public engine::Component {
public:
    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::Image> iconImage;

    // Takes a card's id or a catalogue id: "03" or "3".
    void ShowRewardHeroById(const std::string& id);
    void OnClose();
};
