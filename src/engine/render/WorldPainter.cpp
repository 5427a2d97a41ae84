/*
 * Paints a draw list with OpenGL: solid meshes first, then blended meshes and quads over them. One
 * painter holds the programs and buffers for all lists. Paint readies the textures, sets the
 * uniforms for the whole list, and then runs the two passes, which sort the batches' instances in
 * place. Each Draw streams its instances or vertices into a shared buffer just before its call, so
 * the data is used before the next batch replaces it.
 */
#include "engine/render/WorldPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <set>

#include "engine/core/Static.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// How much of the surrounding light a pool replaces for each unit of its tint's alpha, and how bright it is.
constexpr float kPoolStrength = 0.48f;
constexpr float kPoolBrightness = 1.15f;

Static<WorldPainter> painter;

template <class T>
void Stream(gl::Handle& buffer, const std::vector<T>& values) {
    // The buffer stays bound, which the attribute calls that follow rely on: OpenGL ties an
    // attribute to the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, values.size() * sizeof(T), values.data(), GL_STREAM_DRAW);
}

void SetInstanceAttribute(unsigned location, int components, std::size_t offset) {
    gl::SetAttribute(location, components, gl::Format::Floats, sizeof(Instance), offset, gl::Rate::PerInstance);
}

float DepthOf(const Instance& instance, const View& view) {
    // The w of the three rows is the instance's position. The camera's own position is not
    // subtracted; that shifts all depths by the same amount, so they serve for comparing but are
    // not distances from the camera.
    return glm::dot(Vec3(instance.rows[0].w, instance.rows[1].w, instance.rows[2].w), view.forward);
}

// The most that an instance stretches any of its axes.
float ScaleOf(const Instance& instance) {
    const auto column = [&](int axis) {
        // The matrix is stored by rows, so an axis is read down them. Its length is the scale
        // along it: scales of 1, 3 and 2 give 3.
        return Vec3(instance.rows[0][axis], instance.rows[1][axis], instance.rows[2][axis]);
    };
    return std::max({glm::length(column(0)), glm::length(column(1)), glm::length(column(2))});
}

// A texture that is a portrait draws itself when first bound, which must not happen in the middle of painting.
void PrepareTextures(const DrawList& list) {
    for (const MeshBatch& batch : list.meshBatches) {
        if (batch.surface.texture) batch.surface.texture->Bind();
    }
    // Unlike a mesh batch, a quad batch must have a texture.
    for (const QuadBatch& batch : list.quadBatches) batch.texture->Bind();
}

}  // namespace

void WorldPainter::Paint(DrawList& list, const Lighting& lighting) {
    PrepareTextures(list);
    painter->SetUniforms(list, lighting);
    if (list.stage == DrawList::Stage::World) glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Solids have to be in the depth buffer before the see-through things are tested against it,
    // as those write no depth themselves.
    painter->PaintSolid(list);
    painter->PaintSeeThrough(list);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The binding of an index buffer belongs to the bound vertex array, so later code that binds
    // one must not find ours still in place.
    glBindVertexArray(0);
}

void WorldPainter::PaintSolid(DrawList& list) {
    glDisable(GL_BLEND);
    // Near things first, so that the depth test skips the pixels that they hide before any is shaded. A batch goes by
    // the far side of its nearest member, so that the ground, which reaches far behind everything on it, comes last
    // among the plain; the textured come after them all, since their pixels are dearer.
    const auto isNearer = [&](const Instance& a, const Instance& b) {
        return DepthOf(a, list.view) < DepthOf(b, list.view);
    };
    std::vector<std::pair<float, const MeshBatch*>> solids;
    for (MeshBatch& batch : list.meshBatches) {
        if (batch.surface.blended) continue;
        std::ranges::stable_sort(batch.instances, isNearer);
        // Relies on a batch never being empty.
        const Instance& nearest = batch.instances.front();
        // Half the diagonal of the mesh's box, scaled. A box of 2 by 2 by 1 has a diagonal of 3,
        // so at scale 2 it reaches 3, and at depth 10 the batch sorts as 13.
        const float reach = glm::distance(batch.mesh->Min(), batch.mesh->Max()) / 2 * ScaleOf(nearest);
        solids.emplace_back(DepthOf(nearest, list.view) + reach, &batch);
    }
    std::ranges::stable_sort(solids, {}, [](const auto& solid) { return solid.first; });
    for (const bool textured : {false, true}) {
        for (const auto& [depth, batch] : solids) {
            if (static_cast<bool>(batch->surface.texture) == textured) Draw(*batch, list);
        }
    }
}

void WorldPainter::PaintSeeThrough(DrawList& list) {
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is not multiplied by alpha again. A colour with
    // zero alpha simply adds to what is behind it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);

    // A set gives each order once, lowest first, so higher orders are painted on top. Orders that
    // only solid batches use are in it too, but draw nothing.
    std::set<int> orders;
    for (const MeshBatch& batch : list.meshBatches) orders.insert(batch.surface.sortingOrder);
    for (const QuadBatch& batch : list.quadBatches) orders.insert(batch.sortingOrder);
    const auto isFarther = [&](const Instance& a, const Instance& b) {
        return DepthOf(a, list.view) > DepthOf(b, list.view);
    };
    for (const int order : orders) {
        for (MeshBatch& batch : list.meshBatches) {
            if (!batch.surface.blended || batch.surface.sortingOrder != order) continue;
            // Blending needs the far ones first. This holds within a batch only; batches of one
            // order keep their places in the list, and meshes go before quads.
            std::stable_sort(batch.instances.begin(), batch.instances.end(), isFarther);
            Draw(batch, list);
        }
        for (const QuadBatch& batch : list.quadBatches) {
            if (batch.sortingOrder == order) Draw(batch);
        }
    }
    // The mask also governs clearing, so if it stayed off, glClear would leave the old depths in
    // place.
    glDepthMask(GL_TRUE);
}

void WorldPainter::SetUniforms(const DrawList& list, const Lighting& lighting) {
    const LightPool& pool = list.lightPool;
    const Vec4 poolLight{Vec3(pool.tint.r, pool.tint.g, pool.tint.b) * kPoolBrightness,
                         std::clamp(pool.tint.a * kPoolStrength, 0.0f, 1.0f)};
    for (gl::Program* program : {&plainProgram, &texturedProgram, &poolLitProgram}) {
        // Uniforms go to the program in use and stay with it, so setting them here once serves all
        // of the list's batches.
        program->Use();
        program->Set("viewProjection", list.view.viewProjection);
        program->Set("towardsSun", lighting.towardsSun);
        program->Set("sun", lighting.sun);
        program->Set("ambient", lighting.ambient);
        // The inverse of the radius spares the shader a division: a radius of 4 is passed as 0.25.
        program->Set("poolPlace", Vec3(pool.centre.x, pool.centre.z, 1 / pool.radius));
        program->Set("poolLight", poolLight);
    }
    quadProgram.Use();
    quadProgram.Set("viewProjection", list.view.viewProjection);
}

gl::Program& WorldPainter::ProgramFor(const Surface& surface, const DrawList& list) {
    // An untextured surface gets the plain program even when the list has a light pool.
    if (!surface.texture) return plainProgram;
    return list.lightPool.tint.a > 0 ? poolLitProgram : texturedProgram;
}

void WorldPainter::Draw(const MeshBatch& batch, const DrawList& list) {
    const Surface& surface = batch.surface;
    gl::Program& program = ProgramFor(surface, list);
    program.Use();
    if (surface.texture) {
        surface.texture->Bind();
        program.Set("uvTransform", surface.uvTransform);
    }
    gl::Switch(GL_CULL_FACE, !surface.doubleSided);
    // Mirroring reverses the winding of triangles. Without the swap, culling would remove the
    // front faces and leave the back ones.
    glFrontFace(surface.mirrored ? GL_CCW : GL_CW);

    batch.mesh->Bind(surface.layered);
    // GL_LESS rejects a pixel at the same depth as the one already there, while GL_LEQUAL lets the
    // later one replace it. It is set for each batch because the one before may have chosen
    // otherwise.
    glDepthFunc(surface.layered ? GL_LESS : GL_LEQUAL);
    Stream(instanceBuffer, batch.instances);
    // Locations 5 to 7 take the three rows of the matrix and 8 to 10 the paint. These numbers must
    // agree with the shaders, and the component counts with the layout of Instance.
    for (unsigned row = 0; row < 3; ++row) SetInstanceAttribute(5 + row, 4, row * sizeof(Vec4));
    SetInstanceAttribute(8, 4, offsetof(Instance, paint.tint));
    SetInstanceAttribute(9, 3, offsetof(Instance, paint.accent));
    SetInstanceAttribute(10, 4, offsetof(Instance, paint.saturation));

    const int count = static_cast<int>(batch.instances.size());
    glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr, count);
    Renderer::CountDraw(batch.mesh->TriangleCount() * count);
}

void WorldPainter::Draw(const QuadBatch& batch) {
    quadProgram.Use();
    batch.texture->Bind();
    glDisable(GL_CULL_FACE);

    const std::size_t quads = batch.vertices.size() / 4;
    // Has to come before BindQuadIndices, since the vertex array is what remembers the index
    // buffer.
    glBindVertexArray(quadArray.Name());
    BindQuadIndices(quads);
    Stream(quadBuffer, batch.vertices);
    gl::SetAttribute(0, 3, gl::Format::Floats, sizeof(QuadVertex), offsetof(QuadVertex, position));
    gl::SetAttribute(1, 2, gl::Format::Floats, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    gl::SetAttribute(2, 4, gl::Format::UnitBytes, sizeof(QuadVertex), offsetof(QuadVertex, color));
    glDrawElements(GL_TRIANGLES, static_cast<int>(quads * 6), GL_UNSIGNED_INT, nullptr);
    Renderer::CountDraw(static_cast<int>(quads * 2));
}

void WorldPainter::BindQuadIndices(std::size_t quads) {
    // The indices follow the same pattern for any quads, so the buffer is refilled only when a
    // batch outgrows it.
    const bool enough = quadIndexBuffer.Exists() && quads <= quadCapacity;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer.Name());
    if (enough) return;

    // Rounding up to a power of two keeps refills rare: 5 quads make room for 8, and the next
    // refill comes with the ninth.
    quadCapacity = std::bit_ceil(quads);
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < quadCapacity * 4; first += 4) {
        // Two triangles that share the diagonal from the first corner to the third, so a quad's
        // vertices must come in order around its edge. The second quad gets 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

}  // namespace engine
