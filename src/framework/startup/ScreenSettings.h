#pragma once

namespace Corvex {

enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

// How the game wants the display driven.
struct ScreenSettings {
    static constexpr int kNeverSleep = -1;

    // Follows the display's refresh rate, when that is known.
    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    // Any other value leaves dimming to the system.
    int sleepTimeout = kNeverSleep;

    void Initialise() const;
};

}  // namespace Corvex
