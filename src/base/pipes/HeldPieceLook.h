#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

namespace TemplateSystems {

class PipeLine;

// Draws a piece in hand where it will land. A lifted piece floats above and beyond its spot, and from a slanted camera
// it would seem to hang over the tile behind; so its look slides towards the eye, along the line of sight through the
// spot, and covers the very tile that will take it.
class HeldPieceLook : public engine::Component {
public:
    engine::Ref<PipeLine> piece;
    // The piece's models and labels, a child of the piece at rest at its origin.
    engine::Ref<engine::Object> look;

private:
    void LateUpdate() override;
};

}  // namespace TemplateSystems
