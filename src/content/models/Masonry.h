#pragma once

#include "engine/core/Color.h"
#include "engine/render/MeshBuilder.h"

// The pieces that buildings and walls are put together from. Each stands on y = 0 and shows its front towards -z.
namespace content::masonry {

using engine::Color;
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;

MeshBuilder Block(Vec3 size, Color color);
MeshBuilder Drum(float bottomRadius, float topRadius, float height, Color color);
// A pitched roof with its ridge along x, and gables of the wall's colour.
MeshBuilder Roof(Vec3 size, Color tiles, Color gables);
MeshBuilder Spire(float radius, float height, Color color);
// A parapet around a rectangle or a circle.
MeshBuilder Battlement(Vec2 size, Color color);
MeshBuilder RoundBattlement(float radius, Color color);
MeshBuilder Door(float width, float height);
// Lit from inside, so it shines at dusk.
MeshBuilder Window();
MeshBuilder Flag(float height, Color cloth);
// A hanging banner, placed by the middle of its top edge.
MeshBuilder Banner(float width, Color cloth);
MeshBuilder Logs();

// One length of wall along x. `look` rises from 1: palisade, field stone, dressed stone, spiked stone, white and gold.
MeshBuilder WallSection(int look, float length);
MeshBuilder WallPost(int look);

}  // namespace content::masonry
