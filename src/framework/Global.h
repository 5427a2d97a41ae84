#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Component.h"

// The persistent root: its object and all below it survive scene loads, and a later copy removes itself.
class Global : public engine::Component {
public:
    void Init() { *isInitialized = true; }

private:
    void Wake() override;

    static inline engine::Static<engine::Ref<Global>> instance;
    static inline engine::Static<bool> isInitialized;
};
