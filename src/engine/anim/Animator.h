#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a controller's states on the joints under its object.
//
// States, time and events advance every frame, but the joints take their pose only while a frame is drawn (see
// `ScopedPose`): the game always sees them at rest. Names the controller does not know are ignored. Switching the
// animator off sends it back to its first state.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    float speed = 1;
    // Raised with the name of each `Clip::Event` that play passes.
    Event<const std::string&> onEvent;

    void SetController(std::shared_ptr<const AnimatorController> states);

    // Both leave a state that is already playing alone, and restart one that has ended.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds = AnimatorController::kDefaultFade);
    // Back to the start of the first state, with every parameter cleared.
    void Rebind();
    std::string_view CurrentState() const;
    // How many times over the current state's clip has played: 0.5 is halfway through the first.
    float Progress() const { return current.progress; }

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    float GetFloat(std::string_view name) const;

    // Advances every animator. Called by the frame loop.
    static void AdvanceAll(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ScopedPose;

    struct Playhead {
        int state = 0;
        float progress = 0;
    };

    // A joint's departure from rest.
    struct JointPose {
        Vec3 offset{0};
        Quat turn{1, 0, 0, 0};
        Vec3 scale{1};
    };

    bool HasStates() const;
    const Clip& ClipOf(const Playhead& playhead) const;
    void Enter(int state, float fade);
    void Advance(float seconds);
    void TakeOpenLink();
    void UseUpTriggers(const AnimatorController::Link& link);
    void RaiseEvents(float from, float to);
    void Sample(const Playhead& playhead, std::vector<JointPose>& poses) const;
    void BlendedPose(std::vector<JointPose>& poses, std::vector<JointPose>& scratch) const;
    const std::vector<Ref<Object>>& Joints();

    // The parameters' values. A controller has a handful, and in a great battle every unit sets some of them every
    // frame, so they are kept in the animator itself rather than in memory of their own.
    class Values {
    public:
        void Assign(std::size_t count);
        float& operator[](int index) { return All()[Checked(index)]; }
        std::span<float> All() { return count <= kNear ? std::span(near).first(count) : std::span(far); }
        std::span<const float> All() const {
            return count <= kNear ? std::span<const float>(near).first(count) : std::span<const float>(far);
        }

    private:
        static constexpr std::size_t kNear = 8;

        std::size_t Checked(int index) const;

        std::array<float, kNear> near{};
        std::vector<float> far;
        std::size_t count = 0;
    };

    std::shared_ptr<const AnimatorController> controller;
    Values values;
    std::vector<Ref<Object>> joints;
    Playhead current;
    Playhead fading;
    float fadeSeconds = 0;
    float fadeLeft = 0;
    unsigned entries = 0;    // Counts the states entered.
    bool mayTransit = true;  // Something changed that a transition could be waiting for.
};

// Puts the joints of every animator in their pose for as long as it lives, then back at rest. Drawing holds one.
class ScopedPose {
public:
    ScopedPose();
    ~ScopedPose();
    ScopedPose(const ScopedPose&) = delete;
    ScopedPose& operator=(const ScopedPose&) = delete;

private:
    struct Rest {
        Ref<Object> joint;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    std::vector<Rest> rests;
};

}  // namespace engine
