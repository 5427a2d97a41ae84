/*
 * Builds a flat dashed ring as a mesh and keeps it over a followed object. SetRadius is what
 * builds the mesh, so it must be called before there is a ring to see. The renderer's enabled flag
 * doubles as the shown state: while it is off, or no target is set, the ring neither turns nor
 * moves.
 */
#include "framework/effects/AimRingBehavior.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace Corvex {
namespace {

constexpr float kAutoHideDelay = 5;
constexpr float kHeightAboveGround = 0.06f;

// Zero turns points along +z and a quarter turn along +x.
Vec3 OnCircle(float radius, float turns) {
    return Vec3(std::sin(turns * 2 * kPi), 0, std::cos(turns * 2 * kPi)) * radius;
}

}  // namespace

void AimRingBehavior::SetRadius(float value) {
    if (value == 0) LOG_ERROR("Aiming radius can't be 0!");
    radius = std::max(value, 1.0f);
    RebuildMesh();
}

void AimRingBehavior::Show() {
    Renderer().SetEnabled(true);
    // Stopping the old timer first makes a repeated Show start the full delay again, instead of
    // being cut short by the earlier one.
    autoHide.Stop();
    if (isAutoDisable && Owner().IsActiveInHierarchy()) autoHide = CallAfter(kAutoHideDelay, [this] { Hide(); });
}

void AimRingBehavior::Hide() {
    Renderer().SetEnabled(false);
    autoHide.Stop();
}

bool AimRingBehavior::IsShown() const {
    return Renderer().IsEnabled();
}

void AimRingBehavior::FixedStep() {
    // Wrapping at 360 keeps the angle small, so it doesn't lose precision over a long time.
    if (followTransform && IsShown()) yaw = Repeat(yaw + rotationSpeed * Time::Delta(), 360);
}

// Placed every frame, since a ring that moved only with the physics steps would shudder under a galloping rider.
void AimRingBehavior::LateUpdate() {
    if (!followTransform || !IsShown()) return;
    Owner().SetPosition(followTransform->Position() + kUp * kHeightAboveGround);
    Owner().SetRotation(AngleAxis(yaw, kUp));
}

MeshRenderer& AimRingBehavior::Renderer() const {
    if (!meshRenderer) meshRenderer = Owner().GetOrAdd<MeshRenderer>();
    return *meshRenderer;
}

void AimRingBehavior::RebuildMesh() {
    // Taking at least the width keeps the divisions below from dividing by zero when stripe and
    // gap are both 0.
    const float period = std::max(stripeLength + gapLength, width);
    // Rounds to whole dashes so that the pattern closes. At radius 1 with the default sizes the
    // period is 0.8, and 6.28 / 0.8 rounds to 8 dashes. Each covers 0.5 / 0.8 / 8 = 0.078 turns,
    // which at 96 segments a circle needs 7.5, so 8 pieces.
    const int dashes = Clamp(RoundToInt(2 * kPi * radius / period), 1, std::max(detalisation, 1) * 2);
    const float dashTurns = stripeLength / period / dashes;
    const int piecesPerDash = std::max(CeilToInt(dashTurns * detalisation), 1);
    const float inner = radius - width / 2;
    const float outer = radius + width / 2;

    MeshBuilder ring;
    for (int dash = 0; dash < dashes; ++dash) {
        for (int piece = 0; piece < piecesPerDash; ++piece) {
            const float from = static_cast<float>(dash) / dashes + dashTurns * piece / piecesPerDash;
            const float to = from + dashTurns / piecesPerDash;
            ring.Face({OnCircle(inner, from), OnCircle(outer, from), OnCircle(outer, to), OnCircle(inner, to)});
        }
    }
    Renderer().mesh = ring.Build();
}

}  // namespace Corvex
