/*
 * Simulates a player by feeding finger events to the game's input and running frames so that the
 * game can answer them. Every frame goes through Step, which launches the game if needed, counts
 * the frame and then raises afterFrame. Gestures are built from Press, Slide and Release, which
 * share the finger's last position. Waiting is measured in frames of game time, not on a clock,
 * and anything that cannot be done ends in a Failure.
 */
#include "playtest/Driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "data/PlayerPrefsManager.h"
#include "engine/core/EnumName.h"
#include "engine/core/Fault.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "framework/input/TouchInterfaces.h"
#include "playtest/Words.h"
#include "run/hud/NewcomerGuide.h"
#include "run/tutorial/TutorialStepID.h"

namespace playtest {
namespace {

using namespace engine;

// The first scene arrives at the end of one frame and starts in the next.
constexpr int kLaunchFrames = 2;
// A real finger rests on the glass for a moment as it lands and before it lifts.
constexpr int kRestFrames = 3;
constexpr int kDragFrames = 12;
constexpr int kAimingNudges = 2;
// More than any field holds.
constexpr int kBackspacesToClear = 32;

}  // namespace

// The fault counter is not reset for a new driver, so its value at the start is kept and
// subtracted later. The temporary folder must exist before the application opens its save there.
Driver::Driver(Options driverOptions) : options(std::move(driverOptions)), faultsBefore(Faults::Count()) {
    if (options.saveFolder.empty()) options.saveFolder = freshSave.emplace().Path();
    OpenApplication();
    if (options.skipTutorial) SkipTutorial();
}

void Driver::SkipTutorial() {
    if (launched) throw Failure("the tutorial can only be skipped before the launch");
    for (const TutorialStepID step : EnumValues<TutorialStepID>()) {
        UISystems::PlayerPrefsManager::SaveTutorial(static_cast<int>(step));
    }
    // A player past the lessons has met the guide as well.
    NewcomerGuide::MarkShown();
}

void Driver::OpenApplication() {
    // Emplacing destroys the previous application before it builds the next, so two never hold the
    // same save at once.
    application.emplace(
        ApplicationSettings{.seed = options.seed, .screenSize = options.screenSize, .saveFolder = options.saveFolder});
}

void Driver::Launch() {
    // The flag is set before the launch frames run, because Step calls Launch again and would
    // otherwise never get past it.
    if (std::exchange(launched, true)) return;
    options.launch();
    Step(kLaunchFrames);
}

void Driver::Quit() {
    launched = false;
    OpenApplication();
}

void Driver::Relaunch() {
    Quit();
    Launch();
}

void Driver::Step(int frames) {
    Launch();
    for (int frame = 0; frame < frames; ++frame) {
        runFrame ? runFrame(*application) : application->Step(kFrame);
        ++framesPlayed;
        afterFrame.Raise();
    }
}

void Driver::Wait(float seconds) {
    Step(RoundToInt(seconds / kFrame));
}

bool Driver::WaitUntil(const std::function<bool()>& holds, float seconds) {
    Launch();
    // The condition is tested before the first frame and again after the last. A wait of 0 seconds
    // therefore tests once and steps no further, and the default 120 seconds allow 7200 frames.
    for (int framesLeft = RoundToInt(seconds / kFrame); !holds(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Until(std::string_view text, float seconds) {
    if (WaitUntil([&] { return Sees(text); }, seconds)) return;
    throw Failure(fmt::format("no label shows \"{}\"; visible are {}", text, Texts()));
}

void Driver::UntilGone(std::string_view text, float seconds) {
    if (!WaitUntil([&] { return !Sees(text); }, seconds)) throw Failure(fmt::format("a label shows \"{}\"", text));
}

void Driver::TapAt(Vec2 point) {
    Press(point);
    Step(kRestFrames);
    Release();
}

void Driver::Drag(std::string_view from, std::string_view to) {
    Carry(from, to);
    Release();
}

void Driver::Carry(std::string_view from, std::string_view to) {
    const Vec2 start = Locate(from);
    // What lies under the finger, and where it rests, is noted before the press, to tell later
    // whether the press or the drag moved it.
    const Ref<Object> touched = TouchedInWorld(start);
    const Vec3 restingPlace = touched ? touched->Position() : kZero;
    Press(start);
    Step(kRestFrames);
    // The destination may be on the move, so it is followed.
    for (int framesLeft = kDragFrames; framesLeft > 0; --framesLeft) {
        Slide(Lerp(finger, Locate(to), 1.0f / framesLeft));
    }

    // A piece floats beyond the finger, and a player brings the piece to its place, not the finger.
    const bool lifted = touched && touched->Get<IDraggable>() && touched->Position() != restingPlace;
    // A destination written as a pair of coordinates is meant for the finger itself, so it gets no
    // correction for the piece.
    if (lifted && !ParsePair<float>(to, ',')) {
        for (int nudge = 0; nudge < kAimingNudges; ++nudge) {
            // Moves the finger by the gap still left on the screen between piece and target. If
            // the piece shows 40 pixels too high, the finger goes 40 down.
            Slide(finger + Locate(to) - Vec2(Camera::Main()->WorldToScreenPoint(Flat(touched->Position()))));
        }
    }
    Step(kRestFrames);
}

void Driver::DragBetween(Vec2 from, Vec2 to) {
    Press(from);
    Step(kRestFrames);
    Slide(to, kDragFrames);
    Step(kRestFrames);
    Release();
}

void Driver::Stick(Vec2 direction, float seconds) {
    const std::optional<Vec2> spot = FindFreeSpot();
    if (!spot) throw Failure("the interface covers the joystick");
    Press(*spot);
    // Where no joystick answers, the finger just rests there.
    float reach = 0;
    for (const Ref<FloatingJoystick>& joystick : FloatingJoystick::All()) {
        // The reach is known only after the press, which decides the joystick that is held. Half
        // its background's width is a full deflection.
        if (joystick->IsHeld()) reach = joystick->background->ScreenRect().Size().x / 2;
    }
    Slide(*spot + direction * reach);
    // The slide has already used one frame of the requested time.
    Wait(seconds - kFrame);
    Release();
}

void Driver::Type(std::string_view text) {
    if (!Input::WantsText()) throw Failure("no field has the focus");
    // The backspaces empty the field before the text arrives, and Enter confirms it, all within
    // one frame's input.
    Input::FeedText(std::string(kBackspacesToClear, Input::kBackspace).append(text) + Input::kEnter);
    Step();
}

void Driver::Press(Vec2 point) {
    finger = point;
    Input::FeedDown(Input::kMouseFinger, finger);
    Step();
}

void Driver::Slide(Vec2 point, int frames) {
    for (int framesLeft = frames; framesLeft > 0; --framesLeft) {
        // Dividing by the frames left gives equal steps: from 0 to 90 in three frames, the
        // fractions 1/3, 1/2 and 1 lead to 30, 60 and 90. The last fraction is 1, so the finger
        // ends on the point.
        finger = Lerp(finger, point, 1.0f / framesLeft);
        Input::FeedMove(Input::kMouseFinger, finger);
        Step();
    }
}

void Driver::Release() {
    Input::FeedUp(Input::kMouseFinger, finger);
    // The second frame starts whatever the release has made.
    Step(2);
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (VisibleText& visible : EventSystem::VisibleTexts()) texts.push_back(std::move(visible.text));
    return texts;
}

bool Driver::Sees(std::string_view text) const {
    // Part of a label is enough, so "1" also matches a label that reads "10".
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

Vec2 Driver::Locate(std::string_view target) const {
    if (const std::optional<Vec2> point = Find(target)) return *point;
    throw Failure(fmt::format("nothing on the screen is named \"{}\"; touchable are {}", target, ListNames(Targets())));
}

void Driver::Shot(const std::filesystem::path& file) {
    Launch();
    // An error in making the folder is not checked here, since the screenshot then cannot be
    // written and that throws.
    std::error_code reportedBelow;
    std::filesystem::create_directories(file.parent_path(), reportedBelow);
    if (!application->SaveScreenshot(file)) throw Failure(fmt::format("cannot write {}", file.string()));
}

void Driver::RequireNoFaults() const {
    if (Faults() > 0) throw Failure(fmt::format("the game faulted: faults={}", Faults()));
}

int Driver::Faults() const {
    // Before the two colons, Faults means the engine's counter and not this method, because name
    // lookup there ignores functions.
    return Faults::Count() - faultsBefore;
}

}  // namespace playtest
