#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Clip.h"

namespace engine {

// One test of an animator's parameter. A parameter exists by being named in a condition, and starts at 0.
struct Condition {
    enum class Test { Trigger, Equals, Differs, Above, Below };

    // Holds once after `SetTrigger`: the transition that it lets through uses it up.
    static Condition Trigger(std::string name) { return {std::move(name), Test::Trigger, 0}; }
    static Condition True(std::string name) { return {std::move(name), Test::Differs, 0}; }
    static Condition False(std::string name) { return {std::move(name), Test::Equals, 0}; }
    static Condition Above(std::string name, float value) { return {std::move(name), Test::Above, value}; }
    static Condition Below(std::string name, float value) { return {std::move(name), Test::Below, value}; }

    std::string parameter;
    Test test;
    float value;
};

// The states of a kind of model and the ways between them, built once and shared by all its animators:
//
//     auto zombie = std::make_shared<AnimatorController>();
//     zombie->State("Idle", idle).State("Run", run).State("Attack", attack).FinalState("Dead", fall)
//         .FromAny("Dead", {Condition::Trigger("IsDead")})
//         .FromAny("Attack", {Condition::Trigger("IsAttack")})
//         .Transition("Idle", "Run", {Condition::True("IsRunning")})
//         .Transition("Run", "Idle", {Condition::False("IsRunning")})
//         .AtEnd("Attack", "Idle");
//
// The first state is the one an animator starts in. States come before the transitions that name them, and of the
// transitions that could be taken the one added first wins.
class AnimatorController {
public:
    static constexpr float kDefaultFade = 0.12f;
    static constexpr int kNone = -1;

    AnimatorController& State(std::string name, Clip clip);
    // A state that `FromAny` transitions do not leave, such as a death.
    AnimatorController& FinalState(std::string name, Clip clip);
    AnimatorController& Transition(std::string_view from, std::string_view to, const std::vector<Condition>& conditions,
                                   float fade = kDefaultFade);
    // Leads from every state. From `to` itself it is taken only for a trigger, and restarts the clip.
    AnimatorController& FromAny(std::string_view to, const std::vector<Condition>& conditions,
                                float fade = kDefaultFade);
    // Taken once the clip of `from` has played through.
    AnimatorController& AtEnd(std::string_view from, std::string_view to, const std::vector<Condition>& conditions = {},
                              float fade = kDefaultFade);
    // Drops a trigger that is set while `state` plays, where it would otherwise wait for a state that can use it.
    AnimatorController& Ignore(std::string_view state, std::string trigger);

private:
    friend class Animator;

    struct StateData {
        std::string name;
        Clip clip;
        std::vector<int> trackJoints;  // For each track of the clip, its place in `joints`.
        bool final = false;
    };

    struct Check {
        int parameter;
        Condition::Test test;
        float value;

        bool Passes(float actual) const;
    };

    struct Link {
        int from;  // `kNone` stands for any state.
        int to;    // `kNone` stays in the state.
        float fade;
        bool waitsForEnd;
        std::vector<Check> checks{};
        bool triggered = false;
    };

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int RequireState(std::string_view name) const;
    AnimatorController& AddLink(Link link, const std::vector<Condition>& conditions);
    const Link* FindOpenLink(int state, bool ended, std::span<const float> values) const;

    std::vector<StateData> states;
    std::vector<Link> links;
    std::vector<std::string> parameters;
    std::vector<std::string> joints;
};

}  // namespace engine
