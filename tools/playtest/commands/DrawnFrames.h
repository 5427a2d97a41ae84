#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>

#include "playtest/Driver.h"
#include "playtest/commands/FrameTimes.h"

namespace playtest {

// While it exists, every frame of the driver is drawn as the window would draw it, and timed by the wall clock.
class DrawnFrames {
public:
    explicit DrawnFrames(Driver& timedDriver) : driver(timedDriver) {
        driver.runFrame = [this](engine::Application& application) {
            // The window is open before the game's first frame.
            application.RequireGraphics();
            const double start = WallClock();
            const double startWork = ProcessClock();
            application.Step(Driver::kFrame);
            application.Draw();
            const double spent = WallClock() - start;
            const double worked = ProcessClock() - startWork;
            recent.Add(spent);
            all.Add(spent);
            recentWork.Add(worked);
            allWork.Add(worked);
        };
    }
    ~DrawnFrames() { driver.runFrame = nullptr; }
    DrawnFrames(const DrawnFrames&) = delete;
    DrawnFrames& operator=(const DrawnFrames&) = delete;

    // The frames since the last call, as key=value words. Empty when there were none.
    std::string TakeRecent() {
        if (recent.Count() == 0) return "";
        return Describe(std::exchange(recent, {}), std::exchange(recentWork, {}));
    }
    std::string Total() const { return Describe(all, allWork); }

private:
    // `work` is the processor time of all threads: on a machine that others share, it says more than the wall clock.
    static std::string Describe(const FrameTimes& times, const FrameTimes& work) {
        return fmt::format(
            "frames={} mean_ms={:.1f} p99_ms={:.1f} worst_ms={:.1f} cpu_mean_ms={:.1f} cpu_worst_ms={:.1f}",
            times.Count(), times.Mean(), times.Percentile(99), times.Worst(), work.Mean(), work.Worst());
    }

    Driver& driver;
    FrameTimes recent;
    FrameTimes all;
    FrameTimes recentWork;
    FrameTimes allWork;
};

}  // namespace playtest
