#include "engine/core/Fault.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Drawable.h"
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
    static constexpr float kDrawnSeconds = 2.5f;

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
    // Each is counted in every frame, and logged about once a second.
    EXPECT_GE(TakeFaults(), 4 * (frames - 2));
    for (const char* name : {"FaultyDrawing", "FaultyPainting", "FaultyLayout", "Stumbler"}) {
        SCOPED_TRACE(name);
        const int lines = log.Count(name);
        EXPECT_GE(lines, 2);
        EXPECT_LE(lines, 4);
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
