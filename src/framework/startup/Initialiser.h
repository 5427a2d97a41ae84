#pragma once

#include <typeinfo>

#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "framework/startup/InitModule.h"
#include "framework/startup/ScreenSettings.h"

namespace engine {
class Canvas;
}

namespace Corvex {

// The start-up object. Every one applies its screen settings; the first also runs its modules and stays for good.
class Initialiser : public engine::Component {
public:
    ProjectInitSettings initSettings;
    engine::Ref<engine::Canvas> systemCanvas;
    ScreenSettings screenSettings;

    static bool IsInititalized() { return static_cast<bool>(*first); }
    static const ProjectInitSettings& InitSettings() { return (*first)->initSettings; }
    static engine::Ref<engine::Canvas> SystemCanvas() { return (*first)->systemCanvas; }
    // Whether a module of exactly that class has run.
    static bool IsModuleInitialised(const std::type_info& moduleType);

private:
    void Wake() override;

    static inline engine::Static<engine::Ref<Initialiser>> first;
};

}  // namespace Corvex
