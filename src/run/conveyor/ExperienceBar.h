#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

// Shows how near the cards thrown into the bin have brought the next skill pick.
class ExperienceBar : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Label> label;

private:
    // It asks every frame, since the statistics are made after it starts and can be replaced.
    void Update() override;

    double shownExperience = -1;
};
