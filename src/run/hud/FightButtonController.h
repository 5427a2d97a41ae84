#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

class WaveSpawner;

// Makes the button on its object start a wave straight on the spawner, for a scene without phases.
class FightButtonController : public engine::Component {
public:
    engine::Ref<WaveSpawner> waveSpawner;

    void OnFightButtonClicked();
    void EnableFightButton();

private:
    void Wake() override;

    engine::Ref<engine::Button> fightButton;
};
