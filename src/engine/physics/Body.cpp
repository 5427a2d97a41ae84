/*
 * Moves bodies in steps and can show them between the last two. `BeginStep` puts an interpolated
 * object back where the last step left it, `Advance` moves it on, and `Interpolate` writes a blend
 * for display. They must run in that order, because a trail spots outside writes by comparing the
 * transform with what it last showed.
 */
#include "engine/physics/Body.h"

#include "engine/core/Static.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

Static<Roster<Body>> bodies;

}  // namespace

Roster<Body>& Body::All() {
    return *bodies;
}

void Body::OnEnable() {
    localPosition.Restart(Owner().LocalPosition());
    localRotation.Restart(Owner().LocalRotation());
    All().Add(*this);
}

void Body::OnDisable() {
    All().Remove(*this);
}

Vec3 Body::Position() const {
    // On a trail from 0 to 1 shown at 0.25, an untouched object still counts as being at 1.
    const Vec3 local = localPosition.Actual(Owner().LocalPosition());
    return Owner().Parent() ? Owner().Parent()->ToWorld(local) : local;
}

Quat Body::Rotation() const {
    const Quat local = localRotation.Actual(Owner().LocalRotation());
    return Owner().Parent() ? Owner().Parent()->Rotation() * local : local;
}

void Body::MovePosition(Vec3 position) {
    Owner().SetPosition(position);
}

void Body::MoveRotation(Quat rotation) {
    Owner().SetRotation(rotation);
}

void Body::BeginStep() {
    if (!interpolate) return;
    localPosition.Restart(localPosition.Actual(Owner().LocalPosition()));
    localRotation.Restart(localRotation.Actual(Owner().LocalRotation()));
    Owner().SetLocalPosition(localPosition.to);
    Owner().SetLocalRotation(localRotation.to);
}

void Body::Advance(float seconds) {
    if (velocity != kZero) MovePosition(Position() + velocity * seconds);
    if (angularVelocity != kZero) {
        // The turn is multiplied on the left to act about the world's axes: 90 degrees a second
        // for 0.5 seconds gives 45. A zero vector has no direction to normalize, hence the check.
        MoveRotation(AngleAxis(Length(angularVelocity) * seconds, Normalized(angularVelocity)) * Rotation());
    }
    if (!interpolate) return;
    localPosition.to = localPosition.shown = Owner().LocalPosition();
    localRotation.to = localRotation.shown = Owner().LocalRotation();
}

void Body::Interpolate(float share) {
    if (!interpolate) return;
    Owner().SetLocalPosition(localPosition.Show(Owner().LocalPosition(), Lerp<Vec3>, share));
    Owner().SetLocalRotation(localRotation.Show(Owner().LocalRotation(), Slerp, share));
}

}  // namespace engine
