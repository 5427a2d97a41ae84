/*
 * Measures what a frame of a staged battle costs, first without drawing and then with it, and
 * prints the figures as one line of words. The battle is launched, warmed up, timed undrawn and
 * then timed drawn, on one driver throughout. These frames go through RunFrames, which tops up the
 * armies before the step. The order matters: memory is read between the two timed runs, and a peak
 * does not come down again once drawing has raised it.
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "playtest/Arguments.h"
#include "playtest/Driver.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/FrameTimes.h"
#include "playtest/commands/StagedBattle.h"

namespace playtest {
namespace {

constexpr int kMostUnits = 4000;
// By now the armies have mustered and met, and the pools have grown.
constexpr int kWarmUpFrames = 1200;
constexpr int kTimedFrames = 1800;
// The first pictures also pay for shaders and uploads.
constexpr int kUntimedDraws = 5;
constexpr int kTimedDraws = 60;

struct Simulation {
    FrameTimes processor;
    FrameTimes wall;
    int liveUnits = 0;
    int zombiesKilled = 0;
    int soldiersKilled = 0;
    double towersEngaged = 0;
};

struct Drawing {
    FrameTimes wall;
    // What a drawn frame costs beyond an undrawn one, in processor time: the joints are posed and put back.
    FrameTimes posing;
    engine::FrameStats most;
};

void RunFrames(Driver& driver, StagedBattle& battle, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        battle.Reinforce();
        driver.Step();
    }
}

Simulation TimeSimulation(Driver& driver, StagedBattle& battle) {
    // The counts start at minus the kills so far, so adding the later totals leaves only this
    // run's: 40 before and 100 after give -40 + 100 = 60.
    Simulation result{.zombiesKilled = -battle.ZombiesKilled(), .soldiersKilled = -battle.SoldiersKilled()};
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        const double wallStart = WallClock();
        const double processorStart = ThreadClock();
        RunFrames(driver, battle, 1);
        result.processor.Add(ThreadClock() - processorStart);
        result.wall.Add(WallClock() - wallStart);
        // Adds a frame's share of the mean: 6 towers engaged in all 1800 frames sum to 6.
        result.towersEngaged += battle.TowersWithEnemyInRange() / double{kTimedFrames};
    }
    // A unit counts as killed only once Reinforce has dropped it from its side's living, so this
    // call takes in those who fell in the last step.
    battle.Reinforce();
    result.liveUnits = battle.LiveUnits();
    result.zombiesKilled += battle.ZombiesKilled();
    result.soldiersKilled += battle.SoldiersKilled();
    return result;
}

Drawing TimeDrawing(Driver& driver, StagedBattle& battle) {
    Drawing result;
    // Frames -5 to -1 are stepped and drawn but not recorded, which leaves 60 samples, from 0 to
    // 59.
    for (int frame = -kUntimedDraws; frame < kTimedDraws; ++frame) {
        RunFrames(driver, battle, 1);
        // The pose is made and undone within its own braces, so this span holds both halves and
        // stays out of the wall time below.
        const double poseStart = ThreadClock();
        { const engine::ScopedPose pose; }
        const double posing = ThreadClock() - poseStart;
        const double start = WallClock();
        driver.App().Draw();
        if (frame < 0) continue;
        result.wall.Add(WallClock() - start);
        result.posing.Add(posing);
        const engine::FrameStats stats = engine::Renderer::Stats();
        // The two maxima are kept apart and may come from different frames.
        result.most.drawCalls = std::max(result.most.drawCalls, stats.drawCalls);
        result.most.triangles = std::max(result.most.triangles, stats.triangles);
    }
    return result;
}

// Linux reports the high-water mark in kilobytes, so 204800 becomes 200.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void BenchCommand(Arguments& arguments) {
    const Driver::Options options = arguments.TakeDriverOptions();
    const int units = arguments.TakeNumber("--units", 500);
    const auto shot = arguments.TakeOption("--shot");
    arguments.Finish();
    if (units < 1 || units > kMostUnits) throw Failure(fmt::format("--units takes 1 to {}", kMostUnits));

    Driver driver(options);
    const double launchStart = WallClock();
    StagedBattle battle(driver, units);
    const double launch = WallClock() - launchStart;
    RunFrames(driver, battle, kWarmUpFrames);
    const Simulation simulation = TimeSimulation(driver, battle);
    // Nothing has been drawn so far, so the graphics driver's own memory is not in it.
    const double resident = PeakResidentMegabytes();
    const Drawing drawing = TimeDrawing(driver, battle);
    if (shot) driver.Shot(*shot);
    // Comes before the printing, so a run that fails here gives no figures.
    driver.RequireNoFaults();
    // By now the graphics driver and the pictures are in it too.
    const double peak = PeakResidentMegabytes();

    fmt::print("units={} sim_ms={:.3f} sim_ms_p99={:.3f} draw_ms={:.2f} draw_calls={} triangles={} rss_mb={:.1f} ",
               simulation.liveUnits, simulation.processor.Mean(), simulation.processor.Percentile(99),
               drawing.wall.Mean(), drawing.most.drawCalls, drawing.most.triangles, resident);
    fmt::print("sim_wall_ms={:.3f} zombies_killed={} soldiers_killed={} towers_engaged={:.1f} launch_ms={:.0f} ",
               simulation.wall.Mean(), simulation.zombiesKilled, simulation.soldiersKilled, simulation.towersEngaged,
               launch);
    fmt::print("pose_ms={:.3f} peak_mb={:.1f}\n", drawing.posing.Mean(), peak);
}

}  // namespace playtest
