#include "engine/core/Fault.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "support/LevelTest.h"

using namespace engine;

namespace {

class FaultyDrawing : public Drawable {
public:
    void Submit(DrawList&) const override { throw Fault("drawing went wrong"); }
};

class FaultyPainting : public Graphic {
public:
    void Paint(UiPainter&) const override { throw Fault("painting went wrong"); }
};

class FaultyMeshRenderer : public MeshRenderer {
public:
    void Submit(DrawList&) const override { throw Fault("a part of the model went wrong"); }
};

// Asks to be arranged again every frame, and fails every time.
class FaultyLayout : public LayoutGroup {
public:
    void Update() override { MarkDirty(); }

protected:
    void Arrange(const std::vector<UiRect*>&) override { throw Fault("layout went wrong"); }
};

// Faults in the stages that run no hooks of the game's: they are logged with the object's path, counted, and the
// level is played to its end.
class FaultContainmentTest : public LevelTest {
protected:
    static constexpr float kDrawnSeconds = 4.5f;

    void DrawEveryFrame(bool draw) {
        if (draw) {
            game->runFrame = [](Application& application) {
                application.Step(playtest::Driver::kFrame);
                application.Draw();
            };
        } else {
            game->runFrame = nullptr;
        }
    }
};

TEST_F(FaultContainmentTest, DrawingLayoutAndNavigationFaultsAreContained) {
    Play(Waves(2));
    Object& hud = Hud().Owner();
    Object::Create("FaultyDrawing").Add<FaultyDrawing>();
    hud.AddChild("FaultyPainting").Add<FaultyPainting>();
    hud.AddChild("FaultyLayout").Add<FaultyLayout>().Owner().AddChild("Item").Add<UiRect>();

    // One walker of the first wave stumbles in every step of its walk.
    game->Tap("Fight");
    ASSERT_TRUE(game->WaitUntil([] { return Level().GetActiveEnemyCount() > 0; }, 10));
    const Ref<NavAgent> stumbler = Level().GetActiveEnemies()[0]->Get<NavAgent>();
    ASSERT_TRUE(stumbler);
    stumbler->FailSteps(1'000'000);
    stumbler->Owner().SetName("Stumbler");

    TakeFaults();
    log.lines.clear();
    DrawEveryFrame(true);
    game->Wait(kDrawnSeconds);
    DrawEveryFrame(false);
    const int frames = static_cast<int>(kDrawnSeconds * 60);
    // Each is counted in every frame, and logged about once a second for as long as it repeats, with the count of the
    // repeats since its last line.
    EXPECT_GE(TakeFaults(), 4 * (frames - 2));
    for (const char* name : {"FaultyDrawing", "FaultyPainting", "FaultyLayout", "Stumbler"}) {
        SCOPED_TRACE(name);
        const int lines = log.Count(name);
        EXPECT_GE(lines, static_cast<int>(kDrawnSeconds));
        EXPECT_LE(lines, static_cast<int>(kDrawnSeconds) + 2);
        int repeats = 0;
        for (const LogCapture::Line& line : log.lines) {
            int more = 0;
            const std::size_t at = line.text.rfind(" (");
            if (line.text.find(name) != std::string::npos && at != std::string::npos &&
                std::sscanf(line.text.c_str() + at, " (%d more since it was last written)", &more) == 1) {
                repeats += more;
            }
        }
        // Those of the last second wait for a line that would come after it.
        EXPECT_GE(repeats + lines, static_cast<int>((kDrawnSeconds - 1) * 60) - 2);
        EXPECT_LE(repeats + lines, frames);
    }
    EXPECT_TRUE(log.Has("drawing went wrong"));
    EXPECT_TRUE(log.Has("painting went wrong"));
    EXPECT_TRUE(log.Has("layout went wrong"));
    EXPECT_TRUE(log.Has("the agent's step failed"));

    // The level goes on: the rest of the first wave and the whole second one are cleared, and it is won.
    KillEnemies();
    ASSERT_TRUE(game->WaitUntil([] { return Level().CurrentPhase() == GamePhase::BuildPhase; }, 30));
    ClearWave();
    EXPECT_TRUE(game->WaitUntil([] { return UIManager::IsLevelComplete(); }, 10));
    TakeFaults();
}

}  // namespace

namespace {

// A portrait is taken of the sound parts of its model; a part that fails is told with its path, and the screen that
// shows the portrait is built and drawn. It draws, so its name keeps it out of the emulated ARM run, where nothing can.
TEST_F(FaultContainmentTest, APartThatFailsIsLeftOutOfThePortraitDrawing) {
    OpenMenu();
    const auto sitter = [](Object& root) {
        MeshRenderer::AddTo(root.AddChild("Body"), MeshBuilder().Box(Vec3(1)).Build());
        root.AddChild("Hat").Add<FaultyMeshRenderer>();
    };
    for (const char* address : {"portraits/hero_1", "icons/Hero_1"}) {
        Sprites::Register(address, [=] { return MakePortrait(sitter); });
    }
    DrawEveryFrame(true);
    Go("CardsTab");
    game->Wait(2);
    DrawEveryFrame(false);
    EXPECT_EQ(*UIManager::gameState, GameState::MENU);
    EXPECT_TRUE(log.Has("on Portrait(Clone)/Hat: a part of the model went wrong"));
    EXPECT_FALSE(log.Has("(no object)"));
    EXPECT_GE(TakeFaults(), 1);
    // The page was built, and the menu goes on answering.
    Go("MainTab");
    Go("Play");
    EXPECT_TRUE(UIManager::IsGame());
}

}  // namespace
