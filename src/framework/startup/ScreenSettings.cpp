/*
 * Passes the keep-awake choice and the target frame rate on to the engine's screen.
 */
#include "framework/startup/ScreenSettings.h"

#include "engine/core/Screen.h"

namespace Corvex {

void ScreenSettings::Initialise() const {
    namespace Screen = engine::Screen;
    Screen::SetKeepAwake(sleepTimeout == kNeverSleep);
    const bool followDisplay = setFrameRateAutomatically && Screen::RefreshRate() > 0;
    // The enum's values are the rates themselves, so Rate60 becomes 60.
    Screen::SetTargetFrameRate(followDisplay ? Screen::RefreshRate() : static_cast<int>(defaultFrameRate));
}

}  // namespace Corvex
