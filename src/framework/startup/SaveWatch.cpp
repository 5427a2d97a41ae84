/*
 * Polls the store on each update and shows one toast when a spell of saving trouble begins.
 */
#include "framework/startup/SaveWatch.h"

#include <fmt/format.h>

#include "engine/store/Store.h"
#include "framework/startup/FloatingMessage.h"

namespace Corvex {

void SaveWatch::Update() {
    const std::string trouble = engine::Store::SavingTrouble();
    if (trouble.empty() || told) {
        // Stays set while the trouble lasts and is cleared once it is gone.
        told = !trouble.empty();
        return;
    }
    told = true;
    FloatingMessage::ShowMessage(fmt::format("Your progress is not being saved: {}. The game keeps trying.", trouble),
                                 kShownFor);
}

}  // namespace Corvex
