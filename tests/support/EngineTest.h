#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Object.h"

// A fixture with an empty, windowless application running at 60 Hz. A fault that the test did not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    EngineTest() {
        engine::Faults::Clear();
        app.emplace();
    }
    ~EngineTest() override {
        app.reset();
        for (const std::string& message : engine::Faults::Messages()) ADD_FAILURE() << message;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app->Step(kFrame);
    }
    void Wait(float seconds) { Step(engine::RoundToInt(seconds / kFrame)); }

    // Steps until the condition holds, and tells whether it did in time.
    template <class Condition>
    bool WaitUntil(Condition holds, float seconds = 30) {
        for (float waited = 0; !holds() && waited < seconds; waited += kFrame) Step();
        return holds();
    }

    // The number of faults so far, which then count as expected.
    static int TakeFaults() {
        const int count = engine::Faults::Count();
        engine::Faults::Clear();
        return count;
    }

    engine::LogCapture log;
    std::optional<engine::Application> app;
};
