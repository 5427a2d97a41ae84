/*
 * Checks what components and touches learn when the application goes to the background or ends.
 * The diary test runs two applications in turn over one save folder: the first collects its
 * notices in the store, and the second reads what was saved. The drag test looks at a touch after
 * a spell in the background.
 */
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/store/Store.h"
#include "engine/store/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Writes the application's notices into the store.
class Diary : public Component {
    static void Note(const std::string& word) { Store::SetString("diary", Store::GetString("diary") + word + ' '); }

    void Wake() override {
        if (!Analytics::IsInitialised()) Analytics::onInitialised.Add(this, [] { Note("ready"); });
    }
    void OnBackground(bool inBackground) override { Note(inBackground ? "away" : "back"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroyed"); }
};

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, EachNoticeComesOnceAndWhatTheLastHooksWriteIsSaved) {
    const TemporaryFolder folder;
    app.emplace(ApplicationSettings{.saveFolder = folder.Path()});
    Object::Create("Diary").Add<Diary>();
    Step(3);
    // Calls that change nothing give no notice, so these four give one "away" and one "back".
    for (const bool inBackground : {false, true, true, false}) app->SetBackground(inBackground);

    // The old application is destroyed before the new one is made, so its last notices are saved
    // by the time the folder is read.
    app.emplace(ApplicationSettings{.saveFolder = folder.Path()});
    EXPECT_EQ(Store::GetString("diary"), "ready away back quit destroyed ");
    // The folder is a local and goes before the fixture does, so the application using it has to
    // end first.
    app.reset();
}

TEST_F(ApplicationTest, GoingToTheBackgroundCancelsADrag) {
    Input::FeedDown(0, {10, 10});
    Step();
    app->SetBackground(true);
    // No frame runs while in the background, yet the cancelling must still show in the next one.
    app->SetBackground(false);
    Step();
    EXPECT_EQ(Input::FirstTouch().value().phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace engine
