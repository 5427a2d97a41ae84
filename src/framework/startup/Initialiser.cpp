/*
 * Runs the start-up modules once, from the first Initialiser to wake, and answers which module
 * classes are listed.
 */
#include "framework/startup/Initialiser.h"

#include <algorithm>

namespace Corvex {

void Initialiser::Wake() {
    screenSettings.Initialise();
    if (IsInititalized()) return;
    *first = this;
    Owner().KeepAcrossScenes();
    // Comes after first is set, because the static accessors read through it and a module may call
    // them.
    initSettings.Initialise(*this);
}

bool Initialiser::IsModuleInitialised(const std::type_info& moduleType) {
    return IsInititalized() && std::ranges::any_of(InitSettings().Modules(), [&moduleType](const auto& step) {
               const InitModule& listed = *step;
               return typeid(listed) == moduleType;
           });
}

}  // namespace Corvex
