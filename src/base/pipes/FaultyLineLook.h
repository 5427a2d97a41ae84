#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
struct Material;
}  // namespace engine

namespace TemplateSystems {

class PipeLine;

// Makes a piece on a faulty line impossible to miss: between waves its faulty look throbs and it stands on a red plate,
// and in a fight as well the line's house wears a warning. A faint red among greens is lost on a small screen, and more
// so at dusk.
class FaultyLineLook : public engine::Component {
public:
    engine::Ref<PipeLine> piece;
    // Shown while its line is faulty: a mark over the piece and a plate under it, which throbs with the faulty look.
    // Either may be unset.
    engine::Ref<engine::Object> warning;
    engine::Ref<engine::Object> plate;
    engine::Color bright{1, 0.12f, 0.1f, 1};
    engine::Color dim{0.45f, 0.02f, 0.02f, 1};
    // Throbs a second.
    float rate = 1.6f;

private:
    void Update() override;
};

}  // namespace TemplateSystems
