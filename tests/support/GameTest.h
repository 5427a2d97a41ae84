#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "playtest/Driver.h"

// A fixture for tests of the whole game, on a fresh save. Prepare the Store if need be, call `game->Launch()` and play.
// A step that cannot be taken fails the test, and so does a fault that the test did not take.
class GameTest : public testing::Test {
protected:
    explicit GameTest(playtest::Driver::Options options = {}) {
        engine::Faults::Clear();
        game.emplace(std::move(options));
    }
    ~GameTest() override {
        game.reset();
        for (const std::string& message : engine::Faults::Messages()) ADD_FAILURE() << message;
    }

    // The number of faults so far, which then count as expected.
    static int TakeFaults() {
        const int count = engine::Faults::Count();
        engine::Faults::Clear();
        return count;
    }

    engine::LogCapture log;
    std::optional<playtest::Driver> game;
};
