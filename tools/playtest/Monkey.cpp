#include "playtest/Monkey.h"

#include <array>

#include "base/buildings/SlotBuildingBehaviour.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "engine/ui/EventSystem.h"
#include "playtest/Hand.h"
#include "run/GameManager.h"
#include "run/waves/WaveSpawner.h"

namespace playtest {
namespace {

using namespace engine;
using UISystems::UIManager;

constexpr float kAimedShare = 0.5f;
constexpr float kHeededShare = 0.3f;
constexpr float kHeededShareInEarnest = 0.8f;
constexpr float kRidingShare = 0.1f;
constexpr float kDoubleTapShare = 0.1f;
constexpr float kMeddledShare = 0.15f;
constexpr float kStrayDropShare = 0.2f;
constexpr float kQuittingMoodShare = 0.15f;
constexpr float kRelaunchingMoodShare = 0.05f;

constexpr float kShortestMood = 10;
constexpr float kLongestMood = 60;
constexpr std::array kLongestRests{0.0f, 0.3f, 1.0f};
constexpr int kLongestTapFrames = 6;
constexpr int kLongestDragFrames = 20;
constexpr float kLongestRide = 3;
constexpr float kRideStep = 0.25f;
constexpr float kArrivalDistance = 0.6f;
// As a share of the screen's height.
constexpr float kPieceLead = 0.03f;

// Out of a fight for this long, one that seeks fights heads for the next, at a rate of one try in this many touches.
constexpr float kLongestLookAbout = 5;
constexpr float kHeadingShare = 0.4f;

// After standing still for this long it stops fooling about, so that bad luck is not taken for a dead end.
constexpr float kSecondsUntilEarnest = 45;
constexpr float kScreenChange = 0.7f;

constexpr int kSecondFinger = Input::kMouseFinger + 1;
constexpr std::array<std::array<float, 2>, 6> kWindowSizes{
    {{540, 960}, {540, 960}, {360, 800}, {768, 1024}, {1080, 1920}, {1280, 720}}};

// Keeps its stream apart from the game's, which starts from the same seed.
constexpr std::uint64_t kSalt = 0x6d6f6e6b6579;

// The copies that a list or the belt deals out differ only in their numbers.
std::string KindOf(const Target& target) {
    std::string kind = target.object->Name();
    if (target.gesture != Target::Gesture::Tap) std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    return kind;
}

// What anybody would try first.
bool LeadsOn(const Target& target) {
    return std::ranges::any_of(std::array{"Play", "MainTab", "Fight", "Resume", "Continue", "Close", "Back"},
                               [&](const char* word) { return target.object->Name().find(word) != std::string::npos; });
}

bool IsFighting() {
    return UIManager::instance() && UIManager::IsGame() && GameManager::Instance() &&
           GameManager::Instance()->CurrentPhase() == GamePhase::CombatPhase;
}

}  // namespace

Monkey::Monkey(Driver& game, std::uint64_t seed) : driver(game), watchdog(game), dice(seed ^ kSalt) {}

void Monkey::Play(float seconds) {
    driver.Launch();
    const double end = driver.SecondsPlayed() + seconds;
    while (driver.SecondsPlayed() < end && !watchdog.Stuck()) {
        if (driver.SecondsPlayed() >= moodEnds) ChangeMood();
        if (setUpLevel) SetUpNewLevel();
        if (IsFighting()) lastFought = driver.SecondsPlayed();
        const bool restless = seeksFights && driver.SecondsPlayed() - lastFought > kLongestLookAbout;
        if (restless && Chance(kHeadingShare) && HeadForFight()) {
            // A fight has a chance to start before it wanders off again.
        } else if (watchdog.Standstill() > kSecondsUntilEarnest) {
            LookForWayOn();
        } else if (UIManager::IsGame() && Chance(kRidingShare)) {
            RideToSlot();
        } else if (Chance(kAimedShare)) {
            TouchTarget();
        } else {
            TouchAnywhere();
        }
        driver.Wait(dice.Range(0.0f, mood.longestRest));
    }
}

void Monkey::ChangeMood() {
    mood = {.longestRest = AnyOf(kLongestRests), .givesLevelsUp = Chance(kQuittingMoodShare), .lingers = Chance(0.5f)};
    moodEnds = driver.SecondsPlayed() + dice.Range(kShortestMood, kLongestMood);
    // Never to get out of a dead end, which would go unnoticed.
    if (relaunches && Chance(kRelaunchingMoodShare) && watchdog.Standstill() < kSecondsUntilEarnest) {
        LOG_INFO("Monkey at {:.2f} s: relaunch", driver.SecondsPlayed());
        driver.Relaunch();
    }
}

void Monkey::SetUpNewLevel() {
    if (watchdog.LevelsEntered() == levelsSetUp || !UIManager::IsGame()) return;
    levelsSetUp = watchdog.LevelsEntered();
    const GameManager& level = *GameManager::Instance();
    if (level.CurrentPhase() == GamePhase::BuildPhase && level.waveSpawner->CurrentWaveIndex() == -1) setUpLevel();
}

void Monkey::TouchAnywhere() {
    const Vec2 point = AnyPoint();
    const std::optional<UiHit> hit = EventSystem::Raycast(point);
    if (!mood.givesLevelsUp && hit && hit->pressed && hit->pressed->Name() == "Home") return;
    Chance(0.5f) ? Tap(point) : Drag(point, AnyPoint());
}

bool Monkey::HeedHand(float probability) {
    const bool heeded = ReadHand() && Chance(probability) && FollowHand(driver);
    touches += heeded;
    return heeded;
}

void Monkey::TouchTarget() {
    if (HeedHand(kHeededShare)) return;
    const std::vector<Target> targets = Targets();
    std::vector<Target> touchable = targets;
    std::erase_if(touchable, [this](const Target& target) {
        const std::string& name = target.object->Name();
        // One that seeks fights would otherwise spend a third of them paused, for the button is always in reach.
        return target.gesture == Target::Gesture::Drop || (mood.lingers && (name == "Play" || name == "Fight")) ||
               (seeksFights && name == "Pause");
    });
    if (touchable.empty()) return TouchAnywhere();
    const Target& target = Choose(touchable);
    if (target.gesture == Target::Gesture::Drag) return Drag(target.point, DestinationFor(target, targets));
    Tap(target.point);
    if (Chance(kDoubleTapShare)) Tap(target.point);
}

// Random drags of the joystick would hardly ever bring the rider to rest on a building slot.
void Monkey::RideToSlot() {
    const Ref<OstrelPlayerController> rider = GameManager::Instance()->playerController;
    auto slots = FindAll<SlotBuildingBehaviour>();
    std::erase_if(slots, [](const auto& slot) { return !slot->model->IsActive(); });
    if (slots.empty()) return;
    const Vec3 goal = AnyOf(slots)->Owner().Position();
    for (float ridden = 0; ridden < kLongestRide && UIManager::IsGame() && FindFreeSpot(); ridden += kRideStep) {
        const Vec3 way = Flat(goal - rider->Owner().Position());
        if (glm::length(way) < kArrivalDistance) return BuildSomething();
        ++touches;
        driver.Stick(glm::normalize(Vec2(way.x, way.z)), kRideStep);
    }
}

void Monkey::BuildSomething() {
    for (const std::string_view button : {"Craft", "Build"}) {
        std::vector<Target> targets = Targets();
        std::erase_if(targets, [&](const Target& target) { return target.object->Name() != button; });
        if (targets.empty()) return;
        Tap(Choose(targets).point);
        driver.Wait(dice.Range(0.0f, 2 * kScreenChange));
    }
}

void Monkey::LookForWayOn() {
    if (HeedHand(kHeededShareInEarnest)) return;
    std::vector<Target> targets = Targets();
    if (Chance(0.5f) && std::ranges::any_of(targets, LeadsOn)) std::erase_if(targets, std::not_fn(LeadsOn));
    if (!targets.empty()) {
        const Target& target = Choose(targets);
        ++touches;
        if (target.gesture == Target::Gesture::Drag) {
            driver.DragBetween(target.point, DestinationFor(target, targets));
        } else {
            driver.TapAt(target.point);
        }
    }
    driver.Wait(kScreenChange);
}

bool Monkey::HeadForFight() {
    for (const std::string_view button : {"Resume", "Fight", "Play"}) {
        if (!driver.CanTouch(button)) continue;
        LOG_INFO("Monkey at {:.2f} s: heads for a fight", driver.SecondsPlayed());
        ++touches;
        driver.Tap(button);
        driver.Wait(kScreenChange);
        return true;
    }
    return false;
}

void Monkey::Tap(Vec2 point) {
    ++touches;
    driver.Press(point);
    driver.Step(dice.Range(0, kLongestTapFrames));
    if (Chance(kMeddledShare)) TapWithSecondFinger();
    driver.Release();
}

void Monkey::Drag(Vec2 from, Vec2 to) {
    ++touches;
    driver.Press(from);
    driver.Slide(Lerp(from, to, 0.5f), dice.Range(1, kLongestDragFrames));
    if (Chance(kMeddledShare)) Meddle();
    driver.Slide(to, dice.Range(1, kLongestDragFrames));
    driver.Release();
}

void Monkey::Meddle() {
    enum { LoseFocus, Minimise, Resize, SecondFinger, Count };
    switch (dice.Range(0, Count)) {
        case LoseFocus:
            return Input::CancelTouches();
        case Minimise:
            driver.App().SetBackground(true);
            return driver.App().SetBackground(false);
        case Resize: {
            const auto [width, height] = AnyOf(kWindowSizes);
            return Screen::SetSize({width, height});
        }
        case SecondFinger:
            return TapWithSecondFinger();
    }
}

// It lifts either by itself, or in the very frame in which the first finger does its next thing.
void Monkey::TapWithSecondFinger() {
    const std::vector<Target> targets = Targets();
    const Vec2 point = targets.empty() ? AnyPoint() : Choose(targets).point;
    ++touches;
    Input::FeedDown(kSecondFinger, point);
    driver.Step();
    Input::FeedUp(kSecondFinger, point);
    driver.Step(dice.Range(0, 2));
}

std::vector<Target> Monkey::Targets() const {
    std::vector<Target> targets = driver.Targets();
    // Giving up is no way out of a level that is stuck.
    if (!mood.givesLevelsUp || watchdog.LevelStandstill() > kSecondsUntilEarnest) {
        std::erase_if(targets, [](const Target& target) { return target.object->Name() == "Home"; });
    }
    return targets;
}

const Target& Monkey::Choose(const std::vector<Target>& targets) {
    // The less tried of two, which still leaves everything a chance.
    const auto draw = [&]() -> const Target& { return targets[dice.Range(0, static_cast<int>(targets.size()))]; };
    const auto tries = [&](const Target& target) {
        const auto found = timesTried.find(KindOf(target));
        return found == timesTried.end() ? 0 : found->second;
    };
    const Target& first = draw();
    const Target& second = draw();
    const Target& chosen = tries(second) < tries(first) ? second : first;
    ++timesTried[KindOf(chosen)];
    LOG_INFO("Monkey at {:.2f} s: {}", driver.SecondsPlayed(), chosen.name);
    return chosen;
}

Vec2 Monkey::DestinationFor(const Target& dragged, const std::vector<Target>& targets) {
    if (Chance(kStrayDropShare)) return AnyPoint();
    // A card is dropped among the cards or in the bin, and a piece on the board.
    const bool isCard = EventSystem::Raycast(dragged.point).has_value();
    if (const std::optional<Vec2> bin = driver.Find("Bin"); isCard && bin && Chance(0.5f)) return *bin;
    std::vector<Vec2> places{dragged.point};
    for (const Target& target : targets) {
        if (target.gesture == (isCard ? Target::Gesture::Drag : Target::Gesture::Drop)) places.push_back(target.point);
    }
    // A piece floats beyond the finger.
    return AnyOf(places) - Vec2(0, isCard ? 0 : kPieceLead * Screen::Size().y);
}

Vec2 Monkey::AnyPoint() {
    const float x = dice.Value();
    return Screen::Size() * Vec2(x, dice.Value());
}

}  // namespace playtest
