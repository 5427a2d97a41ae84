#pragma once

#include <cstddef>

#include "engine/render/Gl.h"

namespace engine {

class DrawList;
struct Lighting;
struct MeshBatch;
struct QuadBatch;
struct Surface;

// Turns a draw list into GL calls on the bound framebuffer: solid meshes, then all that is see-through by its sorting
// order. Leaves depth test and culling off, and blending on for premultiplied colours.
class WorldPainter {
public:
    static void Paint(DrawList& list, const Lighting& lighting);

private:
    void PaintSolid(DrawList& list);
    void PaintSeeThrough(DrawList& list);
    void SetUniforms(const DrawList& list, const Lighting& lighting);
    gl::Program& ProgramFor(const Surface& surface, const DrawList& list);
    void Draw(const MeshBatch& batch, const DrawList& list);
    void Draw(const QuadBatch& batch);
    void BindQuadIndices(std::size_t quads);

    gl::Program plainProgram{"mesh"};
    gl::Program texturedProgram{"mesh", {"TEXTURED"}};
    gl::Program poolLitProgram{"mesh", {"TEXTURED", "POOL_PER_PIXEL"}};
    gl::Program quadProgram{"quad"};
    gl::Handle instanceBuffer{gl::Kind::Buffer};
    gl::Handle quadArray{gl::Kind::VertexArray};
    gl::Handle quadBuffer{gl::Kind::Buffer};
    gl::Handle quadIndexBuffer{gl::Kind::Buffer};
    std::size_t quadCapacity = 0;
};

}  // namespace engine
