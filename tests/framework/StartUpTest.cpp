/*
 * Follows the loading screen from its first frame to the scene after it, and then a toast message.
 * Times are measured from the moment the bar reaches half, and touches and visible texts are read
 * as the player would meet them.
 */
#include "content/scenes/LoadingScene.h"
#include "content/scenes/StartUp.h"
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "framework/startup/FloatingMessage.h"
#include "framework/tween/Tween.h"
#include "support/EngineTest.h"

using namespace engine;
using StartUpTest = EngineTest;

TEST_F(StartUpTest, AQuickLoadIsDrawnOutAndTheScreenThenGetsOutOfTheWay) {
    Scenes::Register("Title", [] { content::BuildLoadingScene("Next"); });
    Scenes::Register("Next", content::BuildStartUp);
    Scenes::Load("Title");
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "Title"; }));
    const Ref<Slider> bar = FindFirst<Slider>();

    ASSERT_TRUE(WaitUntil([bar] { return bar->Value() >= 0.5f; }));
    const float halfway = Time::Now();
    Wait(0.45f);
    // The bar still holds 0.45 s later. The margin allows a single step, as the other half in
    // ninety steps makes about 0.0056 each.
    EXPECT_NEAR(bar->Value(), 0.5f, 0.006f);
    // The hold, ninety steps of one frame each, and the last wait.
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "Next"; }));
    EXPECT_NEAR(Time::Now() - halfway, 0.5f + 1.5f + 0.3f, 0.1f);

    // The middle of the screen is free for touches at once, while the texts may take another
    // second to go.
    EXPECT_FALSE(EventSystem::Raycast({270, 480}));
    Wait(1.1f);
    EXPECT_TRUE(EventSystem::VisibleTexts().empty());
    // The change of scene must leave one tween driver, not two.
    EXPECT_EQ(FindAll<Corvex::QuarnTween::Tween>().Count(), 1);
}

TEST_F(StartUpTest, AToastShowsItsMessageForAWhile) {
    content::BuildStartUp();
    Corvex::FloatingMessage::ShowMessage("Saved");
    Wait(1.9f);
    // The text still shows at 1.9 s and is gone by 2.4 s.
    ASSERT_EQ(EventSystem::VisibleTexts().size(), 1u);
    EXPECT_EQ(EventSystem::VisibleTexts()[0].text, "Saved");
    Wait(0.5f);
    EXPECT_TRUE(EventSystem::VisibleTexts().empty());
}
