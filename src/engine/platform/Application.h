#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct ApplicationSettings {
    std::uint64_t seed = 1;
    Vec2 screenSize{540, 960};
};

// One launch of the game: it runs the frames, and takes every object and all process state with it when it goes.
// Only one exists at a time.
class Application {
public:
    explicit Application(const ApplicationSettings& settings = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Simulates one frame of that length. It draws nothing.
    void Step(float seconds);
};

}  // namespace engine
