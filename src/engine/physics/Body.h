#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

// Moves its object in physics steps. It is always kinematic: there are no forces and no gravity.
class Body : public Component {
public:
    // Show the object between its last two steps, so that it moves evenly at any frame rate. Writing the object's
    // transform outside a step still moves it at once.
    bool interpolate = false;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};  // Degrees a second about the world's axes.

    // Where the last step left it, which an interpolated object trails by up to a step.
    Vec3 Position() const;
    Quat Rotation() const;
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    // Zeroes both velocities.
    void Stop() { velocity = angularVelocity = Vec3(0); }

    void OnEnable() override;
    void OnDisable() override;

    // For `Physics`, which runs these on every enabled body.
    static Roster<Body>& All();
    void BeginStep();
    void Advance(float seconds);
    void Interpolate(float share);

private:
    // One part of the object's local transform over the last step, and what was written to show it.
    template <class T>
    struct Trail {
        T from{};
        T to{};
        T shown{};

        // What others wrote since holds over what the steps had reached.
        T Actual(const T& current) const { return current == shown ? to : current; }
        void Restart(T value) { from = to = shown = value; }
        T Show(const T& current, auto blend, float share) {
            if (current != shown) Restart(current);
            return shown = from == to ? to : blend(from, to, share);
        }
    };

    Trail<Vec3> localPosition;
    Trail<Quat> localRotation;
};

}  // namespace engine
