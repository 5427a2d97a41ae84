// These need a display and xdotool; the build runs them under Xvfb.

#include "engine/platform/Window.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class WindowTest : public EngineTest {
protected:
    // The window search waits until a visible window of that name exists, and "%1" in the action
    // stands for the window it found. A failed assertion leaves only this helper, so the calling
    // test goes on.
    static void Xdotool(const std::string& action) {
        ASSERT_EQ(std::system(("xdotool search --sync --onlyvisible --name WindowTest " + action).c_str()), 0);
    }

    // The display takes real time to deliver events.
    template <class Condition>
    bool Eventually(Condition holds) {
        // The condition is tested after each single step, so a touch phase that lasts one frame is
        // not stepped over. The sleeps alone add up to ten seconds before it gives up.
        for (int tries = 0; tries < 2000 && !holds(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            status = window.PollEvents();
            Step();
        }
        return holds();
    }

    static bool TouchIs(TouchPhase phase, Vec2 position) {
        const auto touch = Input::FirstTouch();
        return touch && touch->fingerId == 0 && touch->phase == phase && Distance(touch->position, position) < 1;
    }

    Window& window = app->OpenWindow("WindowTest");
    Window::Status status;
};

TEST_F(WindowTest, TheLeftButtonIsTouchZeroCountedFromTheBottomLeftAtAnySize) {
    Xdotool("mousemove --window %1 10 10 click 3 mousemove --window %1 100 60 mousedown 1");
    // xdotool counts y from the top and touches from the bottom: in a window 960 high, 60 from the
    // top is 900.
    EXPECT_TRUE(Eventually([] { return TouchIs(TouchPhase::Began, {100, 900}); }));
    Xdotool("mousemove --window %1 200 460 mouseup 1");
    EXPECT_TRUE(Eventually([] { return TouchIs(TouchPhase::Ended, {200, 500}); }));

    Xdotool("windowsize %1 400 600");
    ASSERT_TRUE(Eventually([&] { return window.DrawableSize() == Vec2i(400, 600); }));
    Xdotool("mousemove --window %1 100 60 click 1");
    EXPECT_TRUE(Eventually([] { return TouchIs(TouchPhase::Ended, {100, 540}); }));
}

TEST_F(WindowTest, AHiddenWindowIsInTheBackground) {
    Xdotool("windowunmap %1");
    EXPECT_TRUE(Eventually([&] { return status.inBackground; }));
    // The shared helper looks only for visible windows and would wait forever for this unmapped
    // one.
    ASSERT_EQ(std::system("xdotool search --name WindowTest windowmap %1"), 0);
    EXPECT_TRUE(Eventually([&] { return !status.inBackground; }));
}

}  // namespace
}  // namespace engine
