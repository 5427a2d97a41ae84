/*
 * Plays a script against the driver, one step a line. Run splits each line into words, RunStep
 * looks the first one up in the step table, and the function found there takes its arguments from
 * the same words and calls the driver or the store. Steps that need the game launch it first, so
 * whatever has to be stored before the game starts must come ahead of them. A step that goes wrong
 * throws a Failure, to which Run adds the line, and the script ends there.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <iostream>

#include "engine/store/Store.h"
#include "playtest/Driver.h"
#include "playtest/Hand.h"
#include "playtest/Words.h"

namespace playtest {
namespace {

using engine::Store;

// What a step works with.
struct Context {
    Driver& driver;
    // A reference, so that what a step takes is gone from the words RunStep checks for leftovers.
    Words& words;
    std::ostream& output;
};

// Quotes a value that would otherwise not read as one word.
std::string AsWord(const std::string& value) {
    return value.empty() || value.find(' ') != value.npos ? '"' + value + '"' : value;
}

void Wait(Context step) {
    step.driver.Wait(step.words.TakeNumber());
}

void Until(Context step) {
    step.driver.Until(step.words.TakeRest().text);
}

void Gone(Context step) {
    step.driver.UntilGone(step.words.TakeRest().text);
}

void Tap(Context step) {
    step.driver.Tap(step.words.TakeRest().text);
}

void Drag(Context step) {
    // Taken in a statement of its own, because C++ leaves the order in which a call's arguments
    // are evaluated open, and the two ends could swap.
    const std::string from = step.words.Take();
    step.driver.Drag(from, step.words.Take());
}

void Stick(Context step) {
    // Braces evaluate from left to right, so X is taken before Z; parentheses would not promise
    // that.
    const engine::Vec2 direction{step.words.TakeNumber(), step.words.TakeNumber()};
    step.driver.Stick(direction, step.words.TakeNumber());
}

void Hand(Context step) {
    if (!FollowHand(step.driver, Driver::kPatience)) throw Failure("the tutorial shows no hand");
}

void Type(Context step) {
    step.driver.Type(step.words.TakeRest().text);
}

void Expect(Context step) {
    // The same check as `until`, but with no time allowed for the label to appear.
    step.driver.Until(step.words.TakeRest().text, 0);
}

void Absent(Context step) {
    step.driver.UntilGone(step.words.TakeRest().text, 0);
}

void Texts(Context step) {
    for (const std::string& text : step.driver.Texts()) step.output << "text=" << std::quoted(text) << '\n';
}

void Targets(Context step) {
    // Indexed by the value of Target::Gesture, so the order must stay that of the enum.
    constexpr std::string_view kGestures[] = {"tap", "drag", "drop"};
    for (const Target& target : step.driver.Targets()) {
        step.output << fmt::format("target={} at={:.0f},{:.0f} takes={}\n", AsWord(target.name), target.point.x,
                                   target.point.y, kGestures[static_cast<int>(target.gesture)]);
    }
}

void Get(Context step) {
    const std::string key = step.words.TakeRest().text;
    // A key that is not in the store prints as KEY= with nothing behind, the form that `stored`
    // takes for none.
    step.output << key << '=' << Store::Describe(key).value_or("") << '\n';
}

void Set(Context step) {
    // RunStep does not launch for this step, but a game started by an earlier line may still be
    // running.
    if (step.driver.IsLaunched()) throw Failure("set belongs before the launch: at the top, or right after relaunch");
    const std::string key = step.words.Take();
    const auto [value, quoted] = step.words.TakeRest();
    // The whole number is tried first, since 1 would also parse as a float. Quotes rule out both
    // numbers, and text such as abc falls through to a string.
    if (const auto whole = ParseNumber<int>(value); whole && !quoted) return Store::SetInt(key, *whole);
    if (const auto number = ParseNumber<float>(value); number && !quoted) return Store::SetFloat(key, *number);
    Store::SetString(key, value);
}

void SkipTutorial(Context step) {
    step.driver.SkipTutorial();
}

void Stored(Context step) {
    const std::string expected = step.words.TakeRest().text;
    // The key ends at the first equals sign, so the value may contain more of them. Without one
    // the key is the whole text, and the comparison fails because the actual text always has one.
    const std::string key(expected.begin(), std::ranges::find(expected, '='));
    const std::string actual = key + '=' + Store::Describe(key).value_or("");
    if (actual != expected) throw Failure("the store has " + actual);
}

void Shot(Context step) {
    const std::string file = step.words.TakeRest().text;
    step.driver.Shot(file);
    step.output << "shot=" << AsWord(file) << '\n';
}

// The step that follows does the launching, so that `set` can come between.
void Relaunch(Context step) {
    step.driver.Quit();
}

struct Step {
    std::string_view name;
    std::string_view arguments;
    std::string_view summary;
    void (*run)(Context);
    // True unless an entry says otherwise. False keeps RunStep from launching, which leaves the
    // store open to changes before the start.
    bool needsGame = true;
};

constexpr Step kSteps[] = {
    {"wait", "SECONDS", "lets game time pass", Wait},
    {"until", "TEXT", "waits, 120 s at most, for a visible label that contains the text", Until},
    {"gone", "TEXT", "waits as long for there to be none", Gone},
    {"expect", "TEXT", "there is such a label now", Expect},
    {"absent", "TEXT", "there is none now", Absent},
    {"tap", "TARGET", "touches the target's point, whatever covers it", Tap},
    {"drag", "TARGET TARGET", "drags from one to the other", Drag},
    {"stick", "X Z SECONDS", "holds the joystick, each axis from -1 to 1", Stick},
    {"hand", "", "waits for the tutorial's hand and does once what it shows", Hand},
    {"type", "TEXT", "types into the field that has the focus", Type},
    {"texts", "", "prints the visible labels", Texts},
    {"targets", "", "prints what can be touched now", Targets},
    {"get", "KEY", "prints KEY=value from the store", Get},
    {"stored", "KEY=VALUE", "the store holds that value; KEY= for none", Stored},
    {"set", "KEY VALUE", "before a launch: stores 1 as an integer, 1.0 as a float, \"1\" as a string", Set, false},
    {"skip-tutorial", "", "before a launch: saves every step of the tutorial as done", SkipTutorial, false},
    {"shot", "FILE", "writes a PNG picture of the screen", Shot},
    {"relaunch", "", "quits and starts again on the same save", Relaunch},
};

void RunStep(Context context) {
    const std::string name = context.words.Take();
    const Step* step = std::ranges::find(kSteps, name, &Step::name);
    if (step == std::end(kSteps)) throw Failure("there is no such step");
    if (step->needsGame) context.driver.Launch();
    step->run(context);
    // Only the step knows how many words it takes, so this comes after it has run: `wait 1 2`
    // waits a second and then fails.
    if (!context.words.AtEnd()) throw Failure(fmt::format("too many arguments for {} {}", name, step->arguments));
    // Checked after every step, so that a fault is reported with the line during which it arose.
    context.driver.RequireNoFaults();
}

}  // namespace

int Script::Run(std::istream& lines, const std::function<void(const std::string&)>& afterStep) {
    int lineNumber = 0;
    int steps = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        Words words(line);
        // A line without words is no step, but it has been counted, so line numbers in failures
        // match the text.
        if (words.AtEnd()) continue;
        try {
            RunStep({driver, words, output});
        } catch (const Failure& failure) {
            throw Failure(fmt::format("line {}: {}: {}", lineNumber, line, failure.what()));
        }
        // Outside the try block, so a Failure thrown by the callback goes out without the line in
        // front.
        if (afterStep) afterStep(line);
        // Keeps the output of finished steps from being lost in a buffer if a later one hangs or
        // crashes.
        output.flush();
        ++steps;
    }
    // A script that is empty, or ends in `set` or `relaunch`, has no running game yet. This starts
    // it, so that faults at launch still count.
    driver.Launch();
    driver.RequireNoFaults();
    return steps;
}

std::string Script::Help() {
    std::string help = "Steps of a script:\n";
    for (const Step& step : kSteps) {
        // Name and arguments are joined first, so that the padding to 28 columns applies to both
        // together.
        help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", step.name, step.arguments), step.summary);
    }
    return help +
           "\nA TARGET is x,y in pixels from the bottom left, or an object's name. Where names repeat, put a parent "
           "in\n"
           "front (Shop/Slot1) or a number behind (Card#2), as `targets` does. Quote words with spaces; # begins a "
           "comment.\n";
}

}  // namespace playtest
