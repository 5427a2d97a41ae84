/*
 * Runs the state machine of each enabled animator and turns its state into joint poses. AdvanceAll
 * takes at most one transition per animator, then moves the playheads and raises the events they
 * passed. Each way into a state goes through Enter, which starts the fade and counts the entry.
 * ScopedPose later samples the playheads, blends the two during a fade, and writes the result to
 * the joints until it is destroyed.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Fault.h"
#include "engine/core/Static.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

Static<Roster<Animator>> animators;

}  // namespace

Animator::Animator() {
    animators->Made();
}

Animator::~Animator() {
    if (animators.Exists()) animators->Unmade();
}

void Animator::OnEnable() {
    animators->Add(*this);
}

// Triggers still waiting are cleared so that they do not fire when the animator is switched on
// again. Other parameters keep their values.
void Animator::OnDisable() {
    animators->Remove(*this);
    if (!HasStates()) return;
    for (const AnimatorController::Link& link : controller->links) UseUpTriggers(link);
    Enter(0, 0);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> states) {
    controller = std::move(states);
    Rebind();
}

// Sets every value to 0. Up to 8 values live in `near`; from 9 on, all of them live in `far`.
void Animator::Values::Assign(std::size_t size) {
    count = size;
    near.fill(0);
    far.assign(size <= kNear ? 0 : size, 0);
}

std::size_t Animator::Values::Checked(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= count) throw Fault("No parameter has that place");
    return static_cast<std::size_t>(index);
}

// The cached joints follow the controller's joint list by position, so they have to be looked up
// anew for another controller.
void Animator::Rebind() {
    values.Assign(controller ? controller->parameters.size() : 0);
    joints.clear();
    Enter(0, 0);
}

bool Animator::HasStates() const {
    return controller && !controller->states.empty();
}

const Clip& Animator::ClipOf(const Playhead& playhead) const {
    return controller->states[playhead.state].clip;
}

std::string_view Animator::CurrentState() const {
    return HasStates() ? controller->states[current.state].name : std::string_view();
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const int index = controller ? controller->FindState(state) : AnimatorController::kNone;
    if (index == AnimatorController::kNone) return;
    // A looping clip never counts as ended, so asking for its state again changes nothing.
    const bool playing = index == current.state && (ClipOf(current).Loops() || current.progress < 1);
    if (!playing) Enter(index, seconds);
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = controller ? controller->FindParameter(name) : AnimatorController::kNone;
    // Only a changed value calls for another look at the transitions, so setting the same value
    // every frame costs no search of the links.
    if (index != AnimatorController::kNone && std::exchange(values[index], value) != value) mayTransit = true;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = controller ? controller->FindParameter(name) : AnimatorController::kNone;
    return index == AnimatorController::kNone ? 0 : values.All()[index];
}

// The state being left goes on as `fading`. If it was itself still fading in, the state before it
// is dropped at once.
void Animator::Enter(int state, float fade) {
    fading = std::exchange(current, {state, 0});
    fadeSeconds = fadeLeft = fade;
    mayTransit = true;
    ++entries;
}

void Animator::AdvanceAll(float seconds) {
    animators->ForEach([=](Animator& animator) { animator.Advance(seconds * animator.speed); });
}

void Animator::Advance(float seconds) {
    if (!HasStates()) return;
    // The flag is cleared first because taking a link sets it again. This comes before the check
    // of the time, so an animator with speed 0 still changes state.
    if (std::exchange(mayTransit, false)) TakeOpenLink();
    if (seconds <= 0) return;

    if (fadeLeft > 0) {
        fadeLeft -= seconds;
        fading.progress += seconds / ClipOf(fading).Duration();
    }
    const Clip& clip = ClipOf(current);
    const float before = current.progress;
    // Progress is not wrapped, so its whole part counts the rounds played. A step of 0.1 s in a
    // clip of 0.5 s adds 0.2.
    current.progress += seconds / clip.Duration();
    // Links that wait for the end can open now; they are tried on the next advance.
    if (before < 1 && current.progress >= 1) mayTransit = true;
    if (!clip.Cues().empty()) RaiseEvents(before, current.progress);
}

void Animator::TakeOpenLink() {
    const AnimatorController::Link* link = controller->FindOpenLink(current.state, current.progress >= 1, values.All());
    if (!link) return;
    UseUpTriggers(*link);
    // A link that stays in its state does not call Enter, so the flag is set here to let the other
    // links be tried on the next advance.
    mayTransit = true;
    if (link->to != AnimatorController::kNone) Enter(link->to, link->fade);
}

void Animator::UseUpTriggers(const AnimatorController::Link& link) {
    for (const AnimatorController::Check& check : link.checks) {
        if (check.test == Condition::Test::Trigger) values[check.parameter] = 0;
    }
}

void Animator::RaiseEvents(float from, float to) {
    // A handler may change the state or the controller; the rest of this clip's events are then dropped.
    const std::shared_ptr<const AnimatorController> keepAlive = controller;
    // Every Enter raises the count, even one into the same state, so a difference shows that a
    // handler has moved play elsewhere.
    const unsigned entry = entries;
    const Clip& clip = ClipOf(current);
    const int lastRound = clip.Loops() ? FloorToInt(to) : 0;
    for (int round = clip.Loops() ? FloorToInt(from) : 0; round <= lastRound; ++round) {
        for (const Clip::Cue& cue : clip.Cues()) {
            const float time = static_cast<float>(round) + cue.time;
            // An event at exactly `from` was raised by the step before, except at 0, where play
            // begins. For a loop going from 0.9 to 2.6, an event at 0.5 is raised for 1.5 and 2.5.
            const bool passed = time <= to && (time > from || from == 0);
            if (passed && entry == entries) onEvent.Raise(cue.name);
        }
    }
}

// Looks up only the joints not yet in the cache. One that is not found still takes its place,
// which keeps the indices equal to those of the poses.
const std::vector<Ref<Object>>& Animator::Joints() {
    for (std::size_t i = joints.size(); i < controller->joints.size(); ++i) {
        const std::string& name = controller->joints[i];
        joints.push_back(name.empty() ? Ref(Owner()) : Owner().FindDescendant(name));
    }
    return joints;
}

void Animator::Sample(const Playhead& playhead, std::vector<JointPose>& poses) const {
    poses.assign(controller->joints.size(), {});
    const AnimatorController::StateData& state = controller->states[playhead.state];
    // A loop at 2.25 is sampled at 0.25. A clip that plays once may run past 1, where its tracks
    // hold their last key.
    const float time = state.clip.Loops() ? Repeat(playhead.progress, 1) : playhead.progress;
    for (std::size_t i = 0; i < state.trackJoints.size(); ++i) {
        const Clip::Track& track = state.clip.Tracks()[i];
        JointPose& pose = poses[state.trackJoints[i]];
        switch (track.channel) {
            case Clip::Channel::Offset:
                // Several tracks may move one joint: offsets add up, while turns and scales
                // multiply in the order of the tracks.
                pose.offset += track.Sample(time);
                break;
            case Clip::Channel::Angles:
                pose.turn *= Euler(track.Sample(time));
                break;
            case Clip::Channel::Scale:
                pose.scale *= track.Sample(time);
                break;
        }
    }
}

void Animator::BlendedPose(std::vector<JointPose>& poses, std::vector<JointPose>& scratch) const {
    Sample(current, poses);
    if (fadeLeft <= 0) return;
    Sample(fading, scratch);
    // The weight belongs to the state being left. With 0.03 s left of a 0.12 s fade it still has
    // 0.25. The fade's length is above 0 here, since the time left starts from it and only falls.
    const float weight = fadeLeft / fadeSeconds;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        poses[i] = {Lerp(poses[i].offset, scratch[i].offset, weight), Slerp(poses[i].turn, scratch[i].turn, weight),
                    Lerp(poses[i].scale, scratch[i].scale, weight)};
    }
}

ScopedPose::ScopedPose() {
    std::vector<Animator::JointPose> poses;
    std::vector<Animator::JointPose> scratch;
    animators->ForEach([&](Animator& animator) {
        if (!animator.HasStates()) return;
        animator.BlendedPose(poses, scratch);
        const std::vector<Ref<Object>>& joints = animator.Joints();
        for (std::size_t i = 0; i < joints.size(); ++i) {
            Object* joint = joints[i].Pointer();
            if (!joint) continue;
            // Rest is read just before the joint is moved. If another animator has already posed
            // it, that pose is recorded as rest and this one is added on top.
            const Rest rest{joint, joint->LocalPosition(), joint->LocalRotation(), joint->LocalScale()};
            rests.push_back(rest);
            joint->SetLocalPosition(rest.position + poses[i].offset);
            joint->SetLocalRotation(rest.rotation * poses[i].turn);
            joint->SetLocalScale(rest.scale * poses[i].scale);
        }
    });
}

ScopedPose::~ScopedPose() {
    // Backwards, since two animators may have posed the same joint.
    for (auto rest = rests.rbegin(); rest != rests.rend(); ++rest) {
        if (!rest->joint) continue;
        rest->joint->SetLocalPosition(rest->position);
        rest->joint->SetLocalRotation(rest->rotation);
        rest->joint->SetLocalScale(rest->scale);
    }
}

}  // namespace engine
