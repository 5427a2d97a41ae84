/*
 * Walks the game leg by leg and prints the pictures that a leg took, with frame times when --draw
 * is given. A leg gets a driver and a tour of its own, so no running game carries over from one to
 * the next. Its pictures are listed only after its fault check has passed.
 */
#include <fmt/format.h>

#include "playtest/Arguments.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/DrawnFrames.h"
#include "playtest/commands/tour/Tour.h"

namespace playtest {
namespace {

struct Leg {
    const char* name;
    void (*walk)(Tour&);
};

constexpr Leg kLegs[] = {
    {"start", TourFirstLaunch}, {"build", TourBuilding}, {"meadow", TourMeadow}, {"desert", TourDesert},
    {"snow", TourSnow},         {"defeat", TourDefeat},  {"menu", TourMenu},
};

}  // namespace

void TourCommand(Arguments& arguments) {
    const Driver::Options options = arguments.TakeDriverOptions();
    const std::optional<std::string> only = arguments.TakeOption("--only");
    const bool drawn = arguments.TakeFlag("--draw");
    const std::filesystem::path folder = arguments.TakeOperand("a folder for the pictures");
    arguments.Finish();

    int shots = 0;
    for (const Leg& leg : kLegs) {
        if (only && *only != leg.name) continue;
        Driver::Options own = options;
        // A subfolder per leg keeps their saves apart: "saves" becomes "saves/desert" for the
        // desert.
        if (!own.saveFolder.empty()) own.saveFolder /= leg.name;
        Driver driver(own);
        Tour tour(driver, folder, leg.name);
        // Every frame drawn and timed; the times of the frames that led up to a picture follow its name.
        std::optional<DrawnFrames> frames;
        if (drawn) {
            // The optional is declared after the driver and so destroyed first, which lets
            // DrawnFrames unhook itself from a driver that still exists.
            frames.emplace(driver);
            tour.afterSnap = [&frames, &leg](std::string_view picture) {
                fmt::print("{} shot={}_{}\n", frames->TakeRecent(), leg.name, picture);
            };
        }
        leg.walk(tour);
        driver.RequireNoFaults();
        if (frames) fmt::print("{} leg={}\n", frames->Total(), leg.name);
        for (const std::filesystem::path& picture : tour.Pictures()) fmt::print("shot={}\n", picture.string());
        shots += static_cast<int>(tour.Pictures().size());
    }
    if (shots == 0) throw Failure(fmt::format("the tour has no leg named \"{}\"", *only));
    // The 0 can be written out, because a leg with faults would have thrown above.
    fmt::print("shots={} faults=0\n", shots);
}

}  // namespace playtest
