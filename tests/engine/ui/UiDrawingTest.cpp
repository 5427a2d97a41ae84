#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/paint/UiAtlas.h"

using namespace engine;

namespace {

// Draws over black, through a camera ten metres in front of the origin.
class UiDrawingTest : public UiTest {
protected:
    UiDrawingTest() {
        Camera& camera = Object::Create("Camera").Add<Camera>();
        camera.background = Colors::Black;
        camera.Owner().SetPosition({0, 0, -10});
        app->RequireGraphics();
    }

    void Shoot() { picture = Renderer::Capture(); }
    // A blue box in front of the camera, for a world beneath the interface.
    static void AddWorldBox() {
        Object::Create("Box").Add<MeshRenderer>().mesh = MeshBuilder().Box(Vec3(4), {.color = Colors::Blue}).Build();
    }
    // The red channel at a point of the canvas.
    int Red(float x, float y) const { return picture.At(ToInt(kMiddle.x + x / 2), ToInt(kMiddle.y + y / 2)).r; }
    static int UiDrawCalls() { return Renderer::Stats().drawCalls - Renderer::Stats().worldDrawCalls; }
    static Shared<Sprite> Plain(int side, Pixel color) {
        return Sprite::FromTexture(Texture::FromBitmap(Bitmap(side, side, color)));
    }

    // The most that a channel of one picture strays from the other's.
    static int Difference(const Bitmap& a, const Bitmap& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
            const Pixel& p = a.Pixels()[i];
            const Pixel& q = b.Pixels()[i];
            for (const int channel : {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a})
                most = std::max(most, std::abs(channel));
        }
        return most;
    }

    Bitmap picture;
};

TEST_F(UiDrawingTest, MasksFillsGroupsAndTextShareOneDrawCall) {
    Add<Image>(Add<RectMask>(canvas, {0, 600}).Owner(), {100, 0});
    Image& dial = Add<Image>(canvas, {0, 300});
    dial.sprite = Plain(8, {255, 255, 255, 255});
    dial.fill = Fill::Radial;
    dial.fillAmount = 0.25f;
    Add<Image>(canvas, {0, -300}).Owner().Add<CanvasGroup>().alpha = 0.5f;
    Label& letter = Add<Label>(canvas);
    letter.SetStyle({.size = 200, .outline = 0.1f, .outlineColor = Colors::Grey});
    letter.SetText("O");
    Shoot();

    EXPECT_EQ(Red(50, 600), 255);
    EXPECT_EQ(Red(150, 600), 0);
    EXPECT_EQ(Red(80, 380), 255);
    EXPECT_EQ(Red(80, 220) + Red(-80, 380), 0);
    EXPECT_NEAR(Red(0, -300), 128, 2);
    EXPECT_EQ(Red(0, 0), 0);
    EXPECT_EQ(Red(0, 60), 255);
    EXPECT_NEAR(Red(0, 86), 128, 2);
    EXPECT_EQ(UiDrawCalls(), 1);
}

TEST_F(UiDrawingTest, NineSlicedBordersKeepTheirWidth) {
    Image& frame = Add<Image>(canvas, {}, {800, 400});
    const auto paint = [](Vec2 uv) { return uv.x < 0.25f ? Colors::Red : Colors::Blue; };
    frame.sprite = Sprite::FromTexture(Texture::Painted(80, 80, paint), {30, 30, 30, 30});
    Shoot();
    EXPECT_EQ(Red(-390, 0), 255);
    EXPECT_EQ(Red(-370, 0), 0);
}

TEST_F(UiDrawingTest, MorePicturesThanTheAtlasHoldsAreAllStillShown) {
    std::vector<Image*> images;
    for (std::uint8_t i = 0; i < 20; ++i) {
        images.push_back(&Add<Image>(canvas, {0, i * -20.0f}, {1000, 1000}));
        images.back()->sprite = Plain(500, {static_cast<std::uint8_t>(10 * i), 0, 0, 255});
    }
    Shoot();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Red(0, 490 - i * 20), 10 * i);
    EXPECT_GT(Renderer::Stats().uploadedTexels, UiAtlas::kSize * UiAtlas::kSize / 2);
    // The next frame asks for nothing new, so the atlas keeps what it holds rather than being made again.
    Shoot();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Red(0, 490 - i * 20), 10 * i);
    EXPECT_EQ(Renderer::Stats().uploadedTexels, 0);
}

// Only the parts of a picture that hold something are filled, and its soft rims stay as they were.
TEST_F(UiDrawingTest, AMostlyClearPictureKeepsItsFilteredRim) {
    Bitmap pixels(64, 64, {0, 0, 0, 0});
    for (int y = 28; y <= 35; ++y) {
        for (int x = 28; x <= 31; ++x) pixels.At(x, y) = {255, 0, 0, 255};
    }
    // Five screen pixels a texel: texels 28 to 31 lie 40 to 0 canvas units left of the middle.
    Add<Image>(canvas, {}, {640, 640}).sprite = Sprite::FromTexture(Texture::FromBitmap(std::move(pixels)));
    Shoot();
    EXPECT_EQ(Red(-20, 0), 255);
    // Just right of the block, in a square of clear texels that filtering blends the red into.
    EXPECT_GT(Red(2, 0), 20);
    EXPECT_LT(Red(2, 0), 235);
    EXPECT_EQ(Red(20, 0), 0);
    EXPECT_EQ(Red(-300, 0), 0);
}

// A large fill is left out where an opaque rectangle drawn after it hides it, and only there.
TEST_F(UiDrawingTest, AFillShowsWhereverWhatLiesOverItLetsItThrough) {
    struct Case {
        const char* name;
        Pixel over;
        bool overIsPicture;
        bool overComesFirst;
        int red;  // in the middle, over black
    };
    const Case cases[] = {
        {"an opaque block on top", {0, 0, 255, 255}, false, false, 0},
        {"a see-through block on top", {0, 0, 255, 128}, false, false, 127},
        {"an opaque block beneath", {0, 0, 255, 255}, false, true, 255},
        {"a picture that is clear in the middle", {0, 0, 0, 0}, true, false, 255},
        {"an opaque picture on top", {0, 0, 255, 255}, true, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Object& screen = AddRect(canvas, {}, {1080, 1920}).Owner();
        const auto addOver = [&] {
            Image& over = Add<Image>(screen, {}, {600, 600});
            if (test.overIsPicture) {
                over.sprite = Plain(64, test.over);
            } else {
                over.color = test.over.ToColor();
            }
        };
        if (test.overComesFirst) addOver();
        Add<Image>(screen, {}, {1000, 1800}).color = Colors::Red;
        if (!test.overComesFirst) addOver();
        Shoot();
        EXPECT_NEAR(Red(0, 0), test.red, 2);
        EXPECT_EQ(Red(400, 0), 255);
        EXPECT_EQ(Red(290, 290), test.red == 0 ? 0 : Red(0, 0));
        EXPECT_EQ(Red(310, 310), 255);
        screen.Destroy();
        Step();
    }
}

// A camera's picture that the interface does not show is not drawn, and is up to date as soon as it shows.
TEST_F(UiDrawingTest, APreviewIsDrawnOnlyWhileItsPictureShows) {
    constexpr Layer kPreview{5};
    Object& box = Object::Create("Box");
    box.SetPosition({0, 0, 100});
    box.SetLayer(kPreview);
    MeshRenderer& mesh = box.Add<MeshRenderer>();
    mesh.mesh = MeshBuilder().Box(Vec3(4), {.color = Colors::White}).Build();
    mesh.SetMaterialColor(Colors::Red);
    Camera::Main()->cullingMask = LayerMask{};
    Camera& preview = Object::Create("Preview").Add<Camera>();
    preview.Owner().SetPosition({0, 0, 90});
    preview.cullingMask = LayerMask{kPreview};
    preview.targetTexture = Texture::Target(64, 64);
    preview.drawsOnlyWhenShown = true;
    Image& shown = Add<Image>(canvas);
    shown.sprite = Sprite::FromTexture(preview.targetTexture);

    Shoot();
    EXPECT_GT(Red(0, 0), 100);
    EXPECT_EQ(Renderer::Stats().drawCalls, 2);

    shown.SetEnabled(false);
    mesh.SetMaterialColor(Colors::Blue);
    Shoot();
    EXPECT_EQ(Renderer::Stats().drawCalls, 0);

    shown.SetEnabled(true);
    Shoot();
    EXPECT_EQ(Red(0, 0), 0);
}

TEST_F(UiDrawingTest, BillboardsFaceTheCameraAndTheNearestIsOnTop) {
    for (const float z : {0.0f, 5.0f, -20.0f}) {
        Object& object = Object::Create("Bar");
        object.SetPosition({0, 0, z});
        object.SetEulerAngles({0, 90, 0});
        object.SetLocalScale(0.01f);
        object.Add<WorldCanvas>();
        Add<Image>(object).color = z == 0 ? Colors::Red : Colors::Blue;
    }
    Shoot();
    EXPECT_EQ(Red(0, 0), 255);
    EXPECT_EQ(Red(140, 0), 255);
    EXPECT_EQ(Red(200, 0), 0);
    EXPECT_EQ(UiDrawCalls(), 1);
}

// A screen whose backdrop is opaque and fills it hides the world, which then costs nothing to draw.
TEST_F(UiDrawingTest, AnOpaqueBackdropOverTheWholeScreenSparesTheWorld) {
    struct Case {
        const char* name;
        Vec2 size;
        float alpha;
        bool hidesWorld;
    };
    // The screen is 1080 by 1920 canvas units.
    const Case cases[] = {
        {"whole and opaque", {1080, 1920}, 1, true},
        {"larger than the screen", {1400, 2400}, 1, true},
        {"see-through", {1080, 1920}, 0.9f, false},
        {"a strip short", {1080, 1900}, 1, false},
    };
    AddWorldBox();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Object& screen = AddRect(canvas, {}, test.size).Owner();
        Image& hidden = Add<Image>(screen, {-400, 0}, {100, 100});
        hidden.color = Colors::Green;
        Image& backdrop = Add<Image>(screen, {}, test.size);
        backdrop.color = Colors::Red.WithAlpha(test.alpha);
        Add<Image>(screen, {400, 0}, {100, 100}).color = Colors::White;
        Shoot();

        EXPECT_EQ(Renderer::Stats().worldDrawCalls == 0, test.hidesWorld);
        // The backdrop, what lies on it and what it covers look the same either way.
        EXPECT_NEAR(Red(0, 0), 255 * test.alpha, 2);
        EXPECT_EQ(Red(400, 0), 255);
        const Pixel beneath = picture.At(ToInt(kMiddle.x - 200), ToInt(kMiddle.y));
        if (test.alpha == 1) {
            EXPECT_EQ(beneath.g, 0);
        }
        screen.Destroy();
        Step();
    }
}

// Opaque bars from edge to edge, at the foot and the head of the screen, leave the world beneath them undrawn.
TEST_F(UiDrawingTest, OpaqueBarsAcrossTheScreenSpareTheWorldBeneathThem) {
    struct Case {
        const char* name;
        Vec2 bar;
        float alpha;
        bool drawsWorld;
    };
    // The screen is 1080 by 1920 canvas units, and the world shows in its middle unless the bars meet there.
    const Case cases[] = {
        {"with room between them", {1080, 700}, 1, true},
        {"that meet", {1080, 960}, 1, false},
        {"that meet but are see-through", {1080, 960}, 0.9f, true},
        {"that meet but are a strip short", {1060, 960}, 1, true},
    };
    AddWorldBox();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Object& screen = AddRect(canvas, {}, {1080, 1920}).Owner();
        for (const float side : {-1.0f, 1.0f}) {
            Add<Image>(screen, {0, side * (960 - test.bar.y / 2)}, test.bar).color = Colors::Red.WithAlpha(test.alpha);
        }
        Shoot();

        EXPECT_EQ(Renderer::Stats().worldDrawCalls > 0, test.drawsWorld);
        // Just above the middle, where the upper bar begins when they meet.
        const int blue = picture.At(ToInt(kMiddle.x), ToInt(kMiddle.y + 25)).b;
        if (test.bar.y < 960) {
            EXPECT_GT(blue, 100);
        } else if (test.alpha < 1) {
            EXPECT_GT(blue, 0);
        } else {
            EXPECT_EQ(blue, 0);
        }
        EXPECT_NEAR(Red(0, -900), 255 * test.alpha, 2);
        screen.Destroy();
        Step();
    }
}

// Over a bare frame, a page that stays still under a popup that changes is copied from a picture kept of it, and
// looks as it would drawn again; whatever changes on it shows in the next frame.
TEST_F(UiDrawingTest, AStillPageUnderAChangingPopupIsCopiedRatherThanDrawnAgain) {
    struct Case {
        const char* name;
        float backdropAlpha;
        int rounding;  // how far a channel may stray from the picture drawn straight
    };
    // Over the world the page is kept over a clear picture and blended in, which may round a level differently.
    const Case cases[] = {
        {"over an opaque backdrop", 1, 0},
        {"with the world showing through", 0.9f, 1},
    };
    AddWorldBox();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The backdrop and the panel on it fill more than one and a half screens.
        Object& page = AddRect(canvas, {}, {1080, 1920}).Owner();
        Add<Image>(page, {}, {1080, 1920}).color = Colors::Grey.WithAlpha(test.backdropAlpha);
        Add<Image>(page, {}, {1000, 1800}).color = Colors::Red.WithAlpha(0.5f);
        Image& mark = Add<Image>(page, {-300, 0}, {100, 100});
        mark.color = Colors::Green;
        Image& popup = Add<Image>(canvas, {300, 0}, {200, 200});
        const auto shootWithPopup = [&](float alpha) {
            popup.color = Colors::White.WithAlpha(alpha);
            Shoot();
            return Renderer::Stats().keptTriangles;
        };

        EXPECT_EQ(shootWithPopup(0.25f), 0);
        const Bitmap drawn = picture;
        // Two frames alike beneath the popup, and the third keeps a picture of them.
        shootWithPopup(0.75f);
        EXPECT_EQ(shootWithPopup(0.25f), 0);
        EXPECT_GT(shootWithPopup(0.75f), 0);
        EXPECT_GT(shootWithPopup(0.25f), 0);
        EXPECT_LE(Difference(picture, drawn), test.rounding);

        mark.color = Colors::Yellow;
        EXPECT_EQ(shootWithPopup(0.75f), 0);
        EXPECT_EQ(Red(-300, 0), 255);
        page.Destroy();
        popup.Owner().Destroy();
        Step();
    }
}

// Still layers over a world that moves, and over pictures that move or come and go beneath them in the interface,
// are kept over a clear picture and blended in; they look as they would drawn straight, and a change to them shows in
// the next frame.
TEST_F(UiDrawingTest, StillLayersOverSomethingMovingAreBlendedInFromAPictureKeptOfThem) {
    struct Case {
        const char* name;
        bool sparkComesAndGoes;  // so that the still layers stand at another index in every other frame
    };
    const Case cases[] = {{"over rays that turn", false}, {"over a spark that comes and goes", true}};
    Object& box = Object::Create("Box");
    box.Add<MeshRenderer>().mesh = MeshBuilder().Box(Vec3(4), {.color = Colors::Blue}).Build();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Object& page = AddRect(canvas, {}, {1080, 1920}).Owner();
        // Beneath the layers, as turning rays are beneath a page.
        UiRect& rays = AddRect(page, {}, {600, 600});
        rays.Owner().Add<Image>().color = Colors::Yellow.WithAlpha(0.5f);
        Object& spark = Add<Image>(page, {0, 500}, {100, 100}).Owner();
        Add<Image>(page, {}, {1080, 1920}).color = Colors::Grey.WithAlpha(0.6f);
        Add<Image>(page, {}, {1000, 1800}).color = Colors::Red.WithAlpha(0.3f);
        Image& mark = Add<Image>(page, {-300, 0}, {100, 100});
        mark.color = Colors::Green.WithAlpha(0.5f);
        const auto shootAt = [&](int step) {
            const bool even = step % 2 == 0;
            box.SetPosition({even ? -1.0f : 1.0f, 0, 0});
            rays.SetAnchoredPosition({test.sparkComesAndGoes ? 0.0f : even ? -100.0f : 100.0f, 0});
            spark.SetActive(!test.sparkComesAndGoes || even);
            Shoot();
            return Renderer::Stats().keptTriangles;
        };

        EXPECT_EQ(shootAt(0), 0);
        const Bitmap drawn = picture;
        shootAt(1);
        // The third frame keeps the picture and the next ones blend it in.
        shootAt(2);
        EXPECT_LE(Difference(picture, drawn), 1);
        EXPECT_GT(shootAt(3), 0);
        EXPECT_GT(shootAt(4), 0);
        EXPECT_LE(Difference(picture, drawn), 1);

        mark.color = Colors::Green;
        EXPECT_EQ(shootAt(4), 0);
        EXPECT_EQ(picture.At(ToInt(kMiddle.x - 150), ToInt(kMiddle.y)).g, 255);
        page.Destroy();
        Step();
    }
}

}  // namespace
