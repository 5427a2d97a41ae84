/*
 * Builds small mesh pieces from boxes, lathes and flat marks, and hands them back as unbuilt
 * MeshBuilders, so that a caller can add to them or place them in a larger shape. Eyes are layered
 * from the flat marks, while the sleeve and boot take measures from the joint offsets in the
 * header. A mark laid over a surface sits a few thousandths in front of it, because at equal depth
 * the two would flicker.
 */
#include "content/models/FigureShapes.h"

#include <cmath>

#include "content/models/Palette.h"

using namespace engine;
using namespace content::palette;

namespace content::shapes {
namespace {

// A quarter turn about x takes +y to +z, so a mark modelled flat on the ground comes to face +z.
constexpr ShapePlacement kUpright{.turn = {90, 0, 0}};

}  // namespace

MeshBuilder Patch(float width, float height) {
    return MeshBuilder().Plane({width, height}, kUpright);
}

MeshBuilder Spot(float radius, int sides) {
    return MeshBuilder().Disc(radius, kUpright, sides);
}

MeshBuilder Tooth(float width, float height) {
    return MeshBuilder().Face({{-width / 2, -height / 2, 0}, {width / 2, -height / 2, 0}, {0, height / 2, 0}});
}

// For a radius of 0.1 the pupil has radius 0.045 and sits at x = -0.02, so it spans -0.065 to
// 0.025 and stays inside the white.
MeshBuilder Eye(float radius, Color white) {
    return MeshBuilder()
        .Add(Spot(radius), {.color = white, .finish = Finish::Glow})
        .Add(Spot(radius * 0.45f, 6), {.at = {-radius * 0.2f, 0, 0.006f}, .color = kInk});
}

MeshBuilder Glare(float radius, Color white) {
    return Eye(radius, white)
        .Add(Patch(radius * 2.5f, radius * 0.8f), {.at = {0, radius * 0.8f, 0.01f}, .turn = {0, 0, 20}, .color = kInk});
}

MeshBuilder Spike(float radius, float length) {
    return MeshBuilder().Cone(radius, length, {.at = {0, length / 2, 0}}, 3);
}

MeshBuilder Gem(float radius, float length) {
    return MeshBuilder().Lathe({{0, -length / 2}, {radius, 0}, {0, length / 2}}, {}, 4);
}

// The front of the skull is at z = 0.35 / 2 = 0.175. Face parts go at 0.178 and the glints in the
// eyes at 0.182, and must move with it if the depth changes.
MeshBuilder FriendlyHead(Color hair) {
    const Color blush = Color::Hex(0xff9c88);
    return MeshBuilder()
        .BevelledBox({0.40f, 0.32f, 0.35f}, 0.055f, {.at = {0, 0.15f, 0}, .color = kSkin})
        .TaperedBox({0.42f, 0.2f, 0.19f}, {0.95f, 0.85f}, {.at = {0, 0.125f, -0.1f}, .color = hair})
        .Add(Patch(0.05f, 0.085f), {.at = {0.078f, 0.16f, 0.178f}, .color = kInk, .mirror = true})
        .Add(Patch(0.022f, 0.026f), {.at = {0.07f, 0.182f, 0.182f}, .finish = Finish::Glow, .mirror = true})
        .Add(Patch(0.05f, 0.028f), {.at = {0.118f, 0.095f, 0.178f}, .color = blush, .mirror = true})
        .Face({{0.045f, 0, 0}, {-0.045f, 0, 0}, {-0.022f, -0.026f, 0}, {0.022f, -0.026f, 0}},
              {.at = {0, 0.09f, 0.178f}, .color = kBrick.Shaded(0.7f)});
}

MeshBuilder Tunic(Color cloth) {
    return MeshBuilder()
        .TaperedBox({0.35f, 0.31f, 0.27f}, {0.85f, 0.8f}, {.at = {0, 0.125f, 0}, .color = cloth})
        .Box({0.355f, 0.05f, 0.275f}, {.at = {0, 0.05f, 0}, .color = kBark})
        .Add(Patch(0.085f, 0.07f), {.at = {0, 0.05f, 0.142f}, .color = kGold});
}

MeshBuilder Sleeve(Color cloth, Color hand) {
    return MeshBuilder()
        .TaperedBox({0.09f, 0.19f, 0.1f}, {1.4f, 1.35f}, {.at = {0, -0.05f, 0}, .color = cloth})
        .Box({0.105f, 0.1f, 0.11f}, {.at = kHand, .color = hand});
}

// Hangs from the hip joint: it is kHip.y tall and lowered by half of that, so it reaches from 0
// down to -0.17.
MeshBuilder Boot(Color leather) {
    return MeshBuilder().TaperedBox({0.13f, kHip.y, 0.2f}, {0.85f, 0.55f},
                                    {.at = {0, -kHip.y / 2, 0.015f}, .color = leather});
}

MeshBuilder Bow(float radius, Color wood) {
    constexpr float kHalfSweep = 68;
    // The arc's centre is moved back by the radius to bring the grip to the origin. For a radius
    // of 0.25 the tips land at x = ±0.232, z = -0.156, where the string must end.
    const Vec3 tip = radius * Vec3(std::sin(glm::radians(kHalfSweep)), 0, std::cos(glm::radians(kHalfSweep)) - 1);
    return MeshBuilder()
        .Arc(radius, radius * 0.12f, 2 * kHalfSweep,
             {.at = {0, 0, -radius}, .turn = {0, -kHalfSweep, 0}, .color = wood}, 4, 4)
        .Rod(tip, tip * Vec3(-1, 1, 1), 0.009f, {.color = kWhite}, 3);
}

MeshBuilder Quiver() {
    return MeshBuilder()
        .TaperedBox({0.1f, 0.28f, 0.09f}, {1.3f, 1.2f}, {.at = {0, 0.14f, 0}, .color = kBark})
        .TaperedBox({0.06f, 0.12f, 0.04f}, {2.4f, 1.6f}, {.at = {0, 0.34f, 0}, .color = kWhite});
}

}  // namespace content::shapes
