/*
 * Carries out the steps a leg is made of: it touches the game through the Driver, lets the screen
 * settle and files pictures under the leg's name. Press and Snap do the work, and Visit is one
 * after the other. Snap and Has both name files through FileOf, so a picture is found again by the
 * short name it was taken under.
 */
#include "playtest/commands/tour/Tour.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/store/Store.h"
#include "playtest/AdvancedSave.h"
#include "playtest/Driver.h"

namespace playtest {
namespace {

constexpr float kSettleSeconds = 1;
constexpr float kGlimpseSeconds = 0.4f;
constexpr float kButtonPatience = 8;
constexpr float kFadeSeconds = 2;
// The same collections whatever the game's seed, so that the menu has something to show on every page.
constexpr int kSaveSeed = 1;

}  // namespace

Tour::Tour(Driver& gameDriver, std::filesystem::path pictureFolder, std::string legName)
    : driver(gameDriver), folder(std::move(pictureFolder)), leg(std::move(legName)) {}

void Tour::PrepareVeteran(int chapter) {
    WriteAdvancedSave(driver, kSaveSeed);
    // Set after the save is written, so that this chapter stands whatever level the save came
    // with.
    engine::Store::SetInt(TemplateSystems::DataManager::LEVEL_KEY, chapter);
}

void Tour::Launch() {
    driver.UntilGone("Loading...");
    driver.Wait(kFadeSeconds);
}

void Tour::Press(std::string_view button) {
    if (!driver.WaitUntil([&] { return driver.CanTouch(button); }, kButtonPatience)) {
        throw Failure(
            fmt::format("{}: {} cannot be pressed; touchable are {}", leg, button, ListNames(driver.Targets())));
    }
    driver.Tap(button);
    driver.Wait(kSettleSeconds);
}

void Tour::Snap(std::string_view name) {
    // The set keeps one entry for each file, so a repeated name is shot again but listed once. In
    // a leg called menu, the name main gives menu_main.png.
    driver.Shot(*pictures.insert(FileOf(name)).first);
    if (afterSnap) afterSnap(name);
}

void Tour::Visit(std::string_view button, std::string_view picture) {
    Press(button);
    Snap(picture);
}

void Tour::Glimpse(std::string_view button, std::string_view picture) {
    // Taps at once, without the wait of Press, so the button must already be touchable.
    driver.Tap(button);
    driver.Wait(kGlimpseSeconds);
    Snap(picture);
}

std::filesystem::path Tour::FileOf(std::string_view name) const {
    return folder / fmt::format("{}_{}.png", leg, name);
}

}  // namespace playtest
