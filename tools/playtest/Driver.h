#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Game.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/platform/Application.h"
#include "engine/store/TemporaryFolder.h"
#include "playtest/Failure.h"
#include "playtest/Targets.h"

namespace playtest {

// Plays the game as a player does, by looking at the screen and touching it, but without a window and as fast as the
// frames can be simulated. Whatever cannot be done throws a Failure. Targets.h says how targets are named.
class Driver {
public:
    static constexpr float kFrame = 1 / 60.0f;
    // How long Until waits, in seconds of game time.
    static constexpr float kPatience = 120;

    struct Options {
        std::uint64_t seed = 1;
        // Empty for a fresh save, which is deleted with the driver.
        std::filesystem::path saveFolder;
        engine::Vec2 screenSize{540, 960};
        // Registers the scenes and loads the first.
        std::function<void()> launch = content::LaunchGame;
        // Calls SkipTutorial on the save.
        bool skipTutorial = false;
    };

    // When set, it runs each frame in place of a plain Application::Step of kFrame.
    std::function<void(engine::Application&)> runFrame;

    // Opens the save, so that the Store can be prepared, but does not launch yet.
    explicit Driver(Options driverOptions);

    // Before the launch: saves every step of the tutorial as done, and the guide as seen.
    void SkipTutorial();

    // Runs the first scene up to and including its first frame. Does nothing when the game is running.
    void Launch();
    bool IsLaunched() const { return launched; }
    // Ends the game as a player would, and opens the same save again for the next launch.
    void Quit();
    void Relaunch();

    // Raised between frames, for whatever watches the game while it is played.
    engine::Event<> afterFrame;

    void Step(int frames = 1);
    void Wait(float seconds);
    // Steps until the condition holds, and tells whether it did in time.
    bool WaitUntil(const std::function<bool()>& holds, float seconds = kPatience);
    // Wait for a visible label that contains the text, and for there to be none.
    void Until(std::string_view text, float seconds = kPatience);
    void UntilGone(std::string_view text, float seconds = kPatience);

    // Each gesture takes several frames, like a real finger's, and has been handled when it returns.
    void Tap(std::string_view target) { TapAt(Locate(target)); }
    void TapAt(engine::Vec2 point);
    void Drag(std::string_view from, std::string_view to);
    void DragBetween(engine::Vec2 from, engine::Vec2 to);
    // Holds the floating joystick: x is right and y is up the screen, and a length of 1 is all the way.
    void Stick(engine::Vec2 direction, float seconds);
    // Types into the field that has the focus, in place of what it holds, and confirms.
    void Type(std::string_view text);

    // The parts of a gesture, for looking at the game while the finger is down.
    // A drag up to the moment of letting go.
    void Carry(std::string_view from, std::string_view to);
    void Press(engine::Vec2 point);
    void Slide(engine::Vec2 point, int frames = 1);
    void Release();
    // Where the finger is, or was last.
    engine::Vec2 Finger() const { return finger; }

    // The visible labels, without their colour tags.
    std::vector<std::string> Texts() const;
    bool Sees(std::string_view text) const;
    std::vector<Target> Targets() const { return TouchableTargets(); }
    // Whether a touch at the target would reach it now.
    bool CanTouch(std::string_view target) const { return IsTouchable(target); }
    // The target's point on the screen, covered or not.
    std::optional<engine::Vec2> Find(std::string_view target) const { return FindTarget(target); }
    engine::Vec2 Locate(std::string_view target) const;
    void Shot(const std::filesystem::path& file);

    // Throws a Failure when the game has faulted.
    void RequireNoFaults() const;

    engine::Application& App() { return *application; }
    const std::filesystem::path& SaveFolder() const { return options.saveFolder; }
    // Both count over all of this driver's launches.
    int Faults() const;
    double SecondsPlayed() const { return framesPlayed * double{kFrame}; }

private:
    void OpenApplication();

    Options options;
    std::optional<engine::TemporaryFolder> freshSave;
    std::optional<engine::Application> application;
    bool launched = false;
    engine::Vec2 finger{0};
    int faultsBefore;
    std::int64_t framesPlayed = 0;
};

}  // namespace playtest
