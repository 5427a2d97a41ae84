/*
 * Sets up small scenes under a camera and checks what the renderer makes of them, mostly by
 * reading pixels back. The fixture builds the stage, a test adds objects through At and AddTile,
 * Shoot captures the scene into the picture, and Seen and Shows look up world positions in it. The
 * picture holds the latest capture only, so a test that changes the scene has to shoot again
 * before it looks. The culling test stops earlier and inspects the collected draw list instead.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Portrait.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A camera that looks straight down on a black square of 10 by 10 units, at 10 pixels a unit.
class RendererTest : public EngineTest {
protected:
    RendererTest() { BuildStage(); }

    // Separate from the constructor because a test that replaces the application has to build the
    // stage a second time.
    void BuildStage() {
        Screen::SetSize({100, 100});
        camera = Object::Create("Camera").Add<Camera>();
        camera->orthographic = true;
        camera->background = Colors::Black;
        // Seen from above without perspective, height does not move a thing in the picture; it
        // only decides what covers what. Anything higher than 10 is behind the camera.
        camera->Owner().SetPosition({0, 10, 0});
        camera->Owner().SetEulerAngles({90, 0, 0});
    }

    static Object& At(Vec3 position) {
        Object& object = Object::Create("Thing");
        object.SetPosition(position);
        return object;
    }
    // The side is centred on the position, so the default of 2 reaches one unit each way.
    static MeshRenderer& AddTile(Vec3 position, const Material& material, float side = 2) {
        return MeshRenderer::AddTo(At(position), MeshBuilder().Plane(Vec2(side)).Build(), Material::Make(material));
    }

    void Shoot() {
        app->RequireGraphics();
        picture = Renderer::Capture();
    }
    // The world origin falls on pixel 50, so x = -3 reads column 20 and x = 4 column 90.
    // Coordinates must stay from -5 to just below 5, since 5 would already be column 100 of a
    // picture 100 wide.
    Color Seen(float x, float z) const { return picture.At(ToInt(50 + x * 10), ToInt(50 + z * 10)).ToColor(); }
    testing::AssertionResult Shows(float x, float z, Color wanted) const {
        const Color off = Seen(x, z) - wanted;
        // The tolerance is a distance over the three colour channels, about 7 steps out of 255,
        // which absorbs rounding. Alpha is not compared.
        if (Length(Vec3(off.r, off.g, off.b)) < 0.03f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << Seen(x, z).ToHex() << " instead of " << wanted.ToHex();
    }

    Ref<Camera> camera;
    Bitmap picture;
};

}  // namespace

TEST_F(RendererTest, EqualMeshesShareADrawCallWhateverTheirColour) {
    const Shared<Material> shared = Material::Make({.shading = Shading::Unlit, .color = Colors::Red});
    AddTile({-3, 0, 3}, {}).SetMaterial(shared);
    AddTile({0, 0, -3}, *shared).flash = 1;
    AddTile({-3, 0, -3}, *shared).propertyBlock.SetColor("_BaseColor", Colors::Green);
    MeshRenderer& dead = AddTile({3, 0, 3}, {});
    dead.SetMaterial(shared);
    // This must not reach the shared material, or the first tile, at {-3, 0, 3}, would turn grey
    // as well.
    dead.SetMaterialColor(Colors::Grey);
    Shoot();
    EXPECT_TRUE(Shows(-3, 3, Colors::Red));
    EXPECT_TRUE(Shows(0, -3, Colors::White));
    EXPECT_TRUE(Shows(-3, -3, Colors::Green));
    EXPECT_TRUE(Shows(3, 3, Colors::Grey));
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
    // Four tiles of two triangles each, drawn by the one call.
    EXPECT_EQ(Renderer::Stats().triangles, 8);
}

TEST_F(RendererTest, LeavesOutWhatCannotBeSeen) {
    constexpr Layer kHidden = 5;
    camera->cullingMask = ~LayerMask{kHidden};
    AddTile({}, {}).Owner().SetLayer(kHidden);
    AddTile({}, {}).SetEnabled(false);
    // It spans x from 6 to 8, while the view ends at 5. The next tile is inside the square but at
    // height 12, behind the camera.
    AddTile({7, 0, 0}, {});
    AddTile({0, 12, 0}, {});
    MeshRenderer& atTheEdge = AddTile({7, 0, 0}, {});
    // Enlarged three times, the tile spans x from 4 to 10 and crosses the edge of the view, so
    // culling by its centre or by its unscaled size would lose it.
    atTheEdge.Owner().SetLocalScale(3);
    // Both parts reuse the visible tile's mesh, so a part that wrongly got through would raise the
    // instance count below.
    for (const char* name : {"Hidden", "Lost"}) atTheEdge.AddPart(atTheEdge.Owner().AddChild(name), atTheEdge.mesh);
    atTheEdge.parts[0].joint->SetActive(false);
    atTheEdge.parts[1].joint->Destroy();
    Step();

    const DrawList list = Renderer::Collect(*camera);
    ASSERT_EQ(list.meshBatches.size(), 1u);
    EXPECT_EQ(list.meshBatches[0].instances.size(), 1u);
}

TEST_F(RendererTest, BlendsSeeThroughThingsInOrderBehindSolidOnes) {
    // The uppermost tile is added first and the solid floor last, so a renderer that drew in order
    // of creation would fail. From the floor up, red becomes {0.5, 0.5, 0} under the green and
    // {0.25, 0.25, 0.5} under the blue.
    AddTile({0, 2, 0}, {.shading = Shading::Unlit, .color = Colors::Blue.WithAlpha(0.5f)});
    AddTile({0, 1, 0}, {.shading = Shading::Unlit, .color = Colors::Green.WithAlpha(0.5f)});
    AddTile({3, 1, 0}, {.shading = Shading::Additive, .color = Colors::Green});
    At({-3, 0, 0}).Add<BlobShadow>().opacity = 1;
    // This shadow lies beneath a solid white tile and must stay hidden, while the one before it
    // darkens the open floor.
    At({0, 0, 3}).Add<BlobShadow>().opacity = 1;
    AddTile({0, 1, 3}, {.shading = Shading::Unlit});
    AddTile({}, {.shading = Shading::Unlit, .color = Colors::Red}, 10);
    Shoot();
    EXPECT_TRUE(Shows(0, 0, {0.25f, 0.25f, 0.5f}));
    EXPECT_TRUE(Shows(3, 0, {1, 1, 0}));
    EXPECT_LT(Seen(-3, 0).r, 0.1f);
    EXPECT_TRUE(Shows(0, 3, Colors::White));
}

TEST_F(RendererTest, AMirroredObjectIsNotTurnedInsideOut) {
    // A negative scale on one axis reverses the winding on screen; if culling ignored that, the
    // tile would vanish and leave the black background.
    AddTile({}, {.shading = Shading::Unlit}).Owner().SetLocalScale({-1, 1, 1});
    Shoot();
    EXPECT_TRUE(Shows(0, 0, Colors::White));
}

TEST_F(RendererTest, DuskIsBlueAndAPoolOfLightIsWarmWithinItsRadius) {
    Light& sun = At({}).Add<Light>();
    sun.Owner().SetEulerAngles({60, 35, 0});
    AddTile({}, {.color = Colors::Grey, .texture = Texture::White()}, 10);
    MeshRenderer& lamp =
        MeshRenderer::AddTo(At({}), MeshBuilder().Disc(1).Build(), Material::LightPool({1, 0.8f, 0.5f}));
    // The disc of radius 1 now reaches x = 3, so 1.5 is inside the pool and 4 is outside it.
    lamp.Owner().SetLocalScale(3);
    Shoot();
    const Color day = Seen(4, 0);
    // By day the middle of the pool looks like the bare floor; the lamp may show only once the sun
    // is dimmed.
    EXPECT_TRUE(Shows(0, 0, day));

    sun.intensity = 0.3f;
    lamp.OwnMaterial()->SetColor("_LightTint", {1, 0.8f, 0.5f, 1.7f});
    Shoot();
    EXPECT_LT(Seen(4, 0).r, day.r * 0.7f);
    EXPECT_GT(Seen(4, 0).b, Seen(4, 0).r);
    EXPECT_GT(Seen(1.5f, 0).r, Seen(1.5f, 0).b);
}

TEST_F(RendererTest, ShowsChangesToMeshesAndTextures) {
    const Shared<Texture> texture = Texture::FromBitmap(Bitmap(1, 1, Pixel::From(Colors::Red)));
    MeshRenderer& tile = AddTile({}, {.shading = Shading::Unlit, .texture = texture});
    // The first capture makes the renderer use the mesh and texture before they change, so
    // anything it keeps from that draw would be stale in the second.
    Shoot();
    texture->Edit().At(0, 0) = Pixel::From(Colors::Green);
    // The square moves to between 2 and 4 on both axes. Its triangles are not set again, since
    // four vertices still satisfy their indices.
    tile.mesh->SetVertices({{4, 0, 4}, {4, 0, 2}, {2, 0, 2}, {2, 0, 4}});
    Shoot();
    EXPECT_TRUE(Shows(0, 0, Colors::Black));
    EXPECT_TRUE(Shows(3, 3, Colors::Green));
}

TEST_F(RendererTest, LinesAndParticlesAppearWhereTheyAre) {
    LineRenderer& line = At({}).Add<LineRenderer>();
    line.positions = {{-4, 0, -3}, {4, 0, -3}};
    line.startWidth = line.endWidth = 1;
    const ParticleSettings dot{.burst = 1, .radius = 0, .speed = 0, .size = 1, .shape = EffectShape::Square};
    ParticleSystem& placedAfterPlaying = ParticleSystem::AddTo(At({}), dot);
    // Moved only after the system was set up: the dot has to follow to {3, 0, 3}, and the black
    // centre checked at the end shows that none stayed behind.
    placedAfterPlaying.Owner().SetPosition({3, 0, 3});
    // An overlay is placed in pixels: {20, 80} is where Seen looks for x = -3, z = 3. The scale of
    // 10 makes the dot 10 pixels wide.
    ParticleSystem& overInterface = ParticleSystem::AddTo(At({20, 80, 0}), dot);
    overInterface.settings.overlay = true;
    overInterface.Owner().SetLocalScale(10);
    Step();
    Shoot();
    EXPECT_TRUE(Shows(0, -3, Colors::White));
    EXPECT_TRUE(Shows(3, 3, Colors::White));
    EXPECT_TRUE(Shows(-3, 3, Colors::White));
    EXPECT_TRUE(Shows(0, 0, Colors::Black));
}

TEST_F(RendererTest, TargetTexturesAndPortraitsCanBeShownInTheSameFrame) {
    const auto show = [](Vec3 position, Shared<Sprite> sprite) {
        SpriteRenderer& renderer = At(position).Add<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.size = Vec2(4);
        renderer.facing = SpriteRenderer::Facing::Ground;
    };
    // Far from the stage, this camera sees nothing but its own background, so its texture is plain
    // green.
    Camera& preview = At({100, 0, 0}).Add<Camera>();
    preview.targetTexture = Texture::Target(16, 16);
    preview.background = Colors::Green;
    show({-2.5f, 0, 0}, Sprite::FromTexture(preview.targetTexture));
    show({2.5f, 0, 0}, MakePortrait([](Object& model) {
             const auto ball = [](Color color) {
                 return MeshBuilder().Sphere(1, {.color = color, .finish = Finish::Glow}).Build();
             };
             MeshRenderer::AddTo(model, ball(Colors::Red))
                 .AddPart(model.AddChild("Head", {0, 2, 0}), ball(Colors::Blue));
         }));
    Step();
    Shoot();
    EXPECT_TRUE(Shows(-2.5f, 0, Colors::Green));
    EXPECT_TRUE(Shows(2.5f, -1, Colors::Red));
    EXPECT_TRUE(Shows(2.5f, 1, Colors::Blue));
    // The portrait's sprite reaches x = 4.5, so this point is within it but beside the figure,
    // where the portrait must be transparent.
    EXPECT_TRUE(Shows(4.2f, 0, Colors::Black));
}

TEST_F(RendererTest, AMeshMayOutliveItsContextAndBeDrawnInTheNext) {
    const Shared<Mesh> mesh = AddTile({}, {}).mesh;
    Shoot();
    app.reset();
    app.emplace();
    // The camera and the screen size were set up under the application that has just been
    // destroyed.
    BuildStage();
    MeshRenderer::AddTo(At({}), mesh, Material::Make({.shading = Shading::Unlit}));
    Shoot();
    EXPECT_TRUE(Shows(0, 0, Colors::White));
}

// Where layers of one mesh meet at the same height the last one shows, whether the mesh is drawn as layered or not,
// and a mesh drawn both ways in one frame keeps each order to its own draw.
TEST_F(RendererTest, ALayeredMeshShowsTheLayerBuiltLastWhereLayersMeet) {
    // Green shares red's height, so only the building order can decide there. Yellow is both the
    // highest and the last built, so it wins over blue and red by depth as well as by order.
    const Shared<Mesh> field = MeshBuilder()
                                   .Plane(Vec2(8), {.color = Colors::Red})
                                   .Plane(Vec2(2), {.at = {-2, 0, 0}, .color = Colors::Green})
                                   .Plane(Vec2(2), {.at = {2, -0.5f, 0}, .color = Colors::Blue})
                                   .Plane(Vec2(2), {.at = {2, 0.5f, 0}, .color = Colors::Yellow})
                                   .Build();
    for (const bool layered : {false, true}) {
        SCOPED_TRACE(layered ? "layered" : "plain");
        const auto material = Material::Make({.shading = Shading::Unlit, .layered = layered});
        MeshRenderer& shown = MeshRenderer::AddTo(At({}), field, material);
        // The same mesh again, the other way, out of sight beneath the first.
        MeshRenderer& beneath = MeshRenderer::AddTo(At({0, -2, 0}), field,
                                                    Material::Make({.shading = Shading::Unlit, .layered = !layered}));
        Shoot();
        EXPECT_TRUE(Shows(0, 0, Colors::Red));
        EXPECT_TRUE(Shows(-2, 0, Colors::Green));
        EXPECT_TRUE(Shows(2, 0, Colors::Yellow));
        shown.Owner().Destroy();
        beneath.Owner().Destroy();
        // Both objects have to be gone before the next pass, or its picture would mix with theirs.
        Step();
    }
}
