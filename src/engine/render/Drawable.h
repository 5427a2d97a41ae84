#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

class DrawList;

// A component that shows in the world while it is enabled. It costs nothing in a frame that is not drawn.
class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;

    // Adds what is to be seen to the list. Must change nothing that the game can observe.
    virtual void Submit(DrawList& list) const = 0;
    // Submits all the enabled ones on those layers.
    static void SubmitAll(DrawList& list, LayerMask layers);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
