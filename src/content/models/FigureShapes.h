#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"

// Pieces that several figures are made of. Those without a colour are white, to be painted by their placement.
namespace content::shapes {

// Flat marks that face +z, for faces and badges. They cost next to nothing.
engine::MeshBuilder Patch(float width, float height);
engine::MeshBuilder Spot(float radius, int sides = 8);
// Points up.
engine::MeshBuilder Tooth(float width, float height);
// A white with a pupil that looks a little towards -x.
engine::MeshBuilder Eye(float radius, engine::Color white);
// The right eye under an angry brow.
engine::MeshBuilder Glare(float radius, engine::Color white);
// A three-sided horn that stands on its origin.
engine::MeshBuilder Spike(float radius, float length);
// A cut stone, pointed above and below.
engine::MeshBuilder Gem(float radius, float length);

// A friend's parts, all to one measure: with a hat on they make a figure 0.9 tall.
inline constexpr engine::Vec3 kHip{0.085f, 0.17f, 0};
inline constexpr engine::Vec3 kShoulder{0.19f, 0.22f, 0};
inline constexpr engine::Vec3 kNeck{0, 0.27f, 0};
// From the shoulder.
inline constexpr engine::Vec3 kHand{0, -0.19f, 0};
// From the neck: where the brim of a hat goes, and how it is tipped back.
inline constexpr engine::ShapePlacement kHatBrim{.at = {0, 0.25f, -0.005f}, .turn = {-9, 0, 0}};

engine::MeshBuilder FriendlyHead(engine::Color hair);
engine::MeshBuilder Tunic(engine::Color cloth);
engine::MeshBuilder Sleeve(engine::Color cloth, engine::Color hand);
engine::MeshBuilder Boot(engine::Color leather);

// Lies flat with its grip at the origin, to shoot along +z.
engine::MeshBuilder Bow(float radius, engine::Color wood);
// For a bow in a hanging hand: canted, so that it shows from above once the arm is raised.
inline constexpr engine::ShapePlacement kBowInHand{.at = kHand, .turn = {62, 0, 118}};
// Stands on its origin.
engine::MeshBuilder Quiver();

}  // namespace content::shapes
