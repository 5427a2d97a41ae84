/*
 * Builds the table of states and links that animators run on. Names of joints and parameters
 * become indices as states and links are added, so playing needs no search by name for them. An
 * animator keeps its own parameter values and passes them to FindOpenLink, which changes nothing;
 * using up triggers is left to the animator.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Fault.h"

namespace engine {
namespace {

template <class Range, class Projection = std::identity>
int IndexOf(const Range& range, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(range, name, projection);
    return found == range.end() ? AnimatorController::kNone : static_cast<int>(found - range.begin());
}

// Gives a name its index, adding it if it is new. Names are only ever appended, so indices handed
// out earlier stay right.
int Intern(std::vector<std::string>& names, const std::string& name) {
    if (IndexOf(names, name) == AnimatorController::kNone) names.push_back(name);
    return IndexOf(names, name);
}

}  // namespace

AnimatorController& AnimatorController::State(std::string name, Clip clip) {
    std::vector<int> trackJoints;
    // Done before the clip is moved into the state, while its tracks can still be read.
    for (const Clip::Track& track : clip.Tracks()) trackJoints.push_back(Intern(joints, track.joint));
    states.push_back({std::move(name), std::move(clip), std::move(trackJoints)});
    return *this;
}

AnimatorController& AnimatorController::FinalState(std::string name, Clip clip) {
    State(std::move(name), std::move(clip));
    states.back().final = true;
    return *this;
}

AnimatorController& AnimatorController::Transition(std::string_view from, std::string_view to,
                                                   const std::vector<Condition>& conditions, float fade) {
    return AddLink({RequireState(from), RequireState(to), fade, false}, conditions);
}

AnimatorController& AnimatorController::FromAny(std::string_view to, const std::vector<Condition>& conditions,
                                                float fade) {
    return AddLink({kNone, RequireState(to), fade, false}, conditions);
}

// For a looping clip the end is that of its first round; from then on the link counts as open
// whenever its conditions hold.
AnimatorController& AnimatorController::AtEnd(std::string_view from, std::string_view to,
                                              const std::vector<Condition>& conditions, float fade) {
    return AddLink({RequireState(from), RequireState(to), fade, true}, conditions);
}

// Adds a link that leads nowhere and is taken only to use up its trigger. As the first open link
// wins, it must be added before any other link that could take the same trigger in this state.
AnimatorController& AnimatorController::Ignore(std::string_view state, std::string trigger) {
    return AddLink({RequireState(state), kNone, 0, false}, {Condition::Trigger(std::move(trigger))});
}

AnimatorController& AnimatorController::AddLink(Link link, const std::vector<Condition>& conditions) {
    for (const Condition& condition : conditions) {
        link.checks.push_back({Intern(parameters, condition.parameter), condition.test, condition.value});
        // One trigger among the conditions is enough to let a link from any state restart the
        // state it leads to.
        link.triggered |= condition.test == Condition::Test::Trigger;
    }
    links.push_back(std::move(link));
    return *this;
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexOf(states, name, &StateData::name);
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

// Throws a Fault for an unknown name, so a misspelt state shows up while the controller is built
// and not during play.
int AnimatorController::RequireState(std::string_view name) const {
    const int state = FindState(name);
    if (state == kNone) throw Fault("A transition names the unknown state " + std::string(name));
    return state;
}

bool AnimatorController::Check::Passes(float actual) const {
    switch (test) {
        case Condition::Test::Equals:
            return actual == value;
        case Condition::Test::Above:
            return actual > value;
        case Condition::Test::Below:
            return actual < value;
        case Condition::Test::Trigger:
        case Condition::Test::Differs:
            break;
    }
    // A trigger is a parameter that is not 0, so it shares this test with Differs.
    return actual != value;
}

const AnimatorController::Link* AnimatorController::FindOpenLink(int state, bool ended,
                                                                 std::span<const float> values) const {
    const auto passes = [&](const Check& check) { return check.Passes(values[check.parameter]); };
    for (const Link& link : links) {
        // A link from any state skips final states. It also skips its own target unless triggered:
        // a lasting condition such as a true flag would otherwise restart the clip again and
        // again.
        const bool leadsFromHere =
            link.from == kNone ? !states[state].final && (link.to != state || link.triggered) : link.from == state;
        if (leadsFromHere && (ended || !link.waitsForEnd) && std::ranges::all_of(link.checks, passes)) return &link;
    }
    return nullptr;
}

}  // namespace engine
