#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/render/Bitmap.h"
#include "engine/render/EffectShape.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;
class Texture;

// A point of view. The default one sees everything.
class View {
public:
    View() = default;
    View(const Mat4& matrix, Vec3 eye, Quat rotation);

    // False only when the sphere is certainly out of sight.
    bool Sees(Vec3 centre, float radius) const;

    Mat4 viewProjection{1};
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};

private:
    std::array<Vec4, 6> planes{};
};

// The part of a look that cannot vary within one draw call.
struct Surface {
    Shared<Texture> texture{};
    // Tiling and offset.
    Vec4 uvTransform{1, 1, 0, 0};
    bool blended = false;
    bool doubleSided = false;
    bool mirrored = false;
    bool layered = false;
    int sortingOrder = 0;

    bool operator==(const Surface&) const = default;
};

// The part of a look that each instance carries. Laid out for shaders/mesh.vert.
struct Paint {
    Color tint{1, 1, 1, 1};
    Vec3 accent{1};
    float saturation = 1;
    float glow = 0;
    float flash = 0;
    float additive = 0;
};

// A material and its overrides, worked out for one frame.
struct Look {
    Surface surface{};
    Paint paint{};

    static Look Of(const Material& material, const PropertyBlock& overrides = {});
};

struct Instance {
    // The top three rows of the world matrix.
    std::array<Vec4, 3> rows;
    Paint paint;

    Vec3 Transform(Vec3 point) const;
};

struct MeshBatch {
    Shared<Mesh> mesh;
    Surface surface;
    std::vector<Instance> instances;
};

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
};

struct QuadBatch {
    Shared<Texture> texture;
    int sortingOrder;
    // Four to a quad, around its edge.
    std::vector<QuadVertex> vertices;
};

// What unlit quads are drawn with.
struct Brush {
    Shared<Texture> texture{};
    Rect uvs{Vec2(0), Vec2(1)};
    bool additive = false;
    int sortingOrder = 0;
};

struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
    float u;
};

struct LightPool {
    Vec3 centre{0};
    float radius = 1;
    Color tint{0, 0, 0, 0};
};

// All that one view shows, with what is out of sight dropped and the rest gathered into as few draw calls as can be.
class DrawList {
public:
    // Which particles a list takes: those in the world, or those over the interface.
    enum class Stage { World, Overlay };

    explicit DrawList(const View& pointOfView = {}, Stage listStage = Stage::World)
        : view(pointOfView), stage(listStage) {}

    void AddMesh(const Shared<Mesh>& mesh, const Mat4& matrix, const Look& look);
    // `halfRight` and `halfUp` reach from the centre to the edges.
    void AddQuad(const Brush& brush, Vec3 centre, Vec3 halfRight, Vec3 halfUp, const Color& color);
    // A band that turns to the viewer, or lies flat. Its points give u; v is the brush's.
    void AddRibbon(const Brush& brush, std::span<const RibbonPoint> points, bool flat);

    View view;
    Stage stage;
    LightPool lightPool;
    // In the order of their first members.
    std::vector<MeshBatch> meshBatches;
    std::vector<QuadBatch> quadBatches;

private:
    MeshBatch& BatchFor(const Shared<Mesh>& mesh, const Surface& surface);
    std::vector<QuadVertex>& VerticesFor(const Brush& brush);

    std::unordered_map<std::uint64_t, std::vector<std::size_t>> batchesByFingerprint;
};

// The most that a matrix stretches any of its axes.
float LargestScale(const Mat4& matrix);

}  // namespace engine
