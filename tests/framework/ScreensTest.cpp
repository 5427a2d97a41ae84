/*
 * Drives UIManager through its screen changes and checks which screens show, which events were
 * raised and what the stored launch flag holds. The fixture loads the scene, starts the services
 * and then notes each event it listens to as a word in heard, so comparing that string also checks
 * the order. Shown lets the fades finish before it lists the visible screens. Other tests cover
 * icons and the animations that run on top of the screens.
 */
#include "content/kit/Kit.h"
#include "content/screens/Screens.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "framework/screens/PopOut.h"
#include "framework/screens/SliderTextAnimation.h"
#include "framework/screens/TextNotiEffect.h"
#include "framework/screens/UIAnimator.h"
#include "framework/screens/UIManager.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace content;
using namespace UISystems;

namespace {

// The game's screens, all empty.
class ScreensTest : public FrameworkTest {
protected:
    ScreensTest() {
        SceneParts scene;
        // The builder holds a reference to a local variable, so it may run only while this
        // constructor does. Waiting for isDone below makes sure of that, and the scene must not be
        // loaded again later.
        Scenes::Register("Screens", [&scene] { BuildScreens(scene); });
        const Shared<SceneLoad> load = Scenes::Load("Screens");
        WaitUntil([load] { return load->isDone; });
        StartServices();
        Step();
        ui = scene.ui;
        // Listening starts after the services are up and a frame has passed, so events raised
        // during the set-up are not in heard.
        Listen(UIManager::onPauseGameSet, "pause");
        Listen(UIManager::onResumeGame, "resume");
        Listen(UIManager::onMenuSet, "menu");
        Listen(UIManager::onGameSet, "game");
        Listen(UIManager::onLoadGame, "load");
    }

    void Listen(StaticEvent<>& event, std::string word) {
        event.Add(nullptr, [this, word] { heard += word + " "; });
    }
    // The names of the groups that show once the fades are over.
    std::string Shown() {
        // Calling this moves time on by 0.7 s, which matters in tests that count seconds.
        Wait(0.7f);
        std::string names;
        for (const Object* screen : ui->Owner().Children()) {
            // Names come in child order, not in the order of opening. A screen that is still
            // partly faded in counts as shown, and children without a group are skipped.
            if (const auto group = screen->Get<CanvasGroup>(); group && group->alpha > 0) names += screen->Name() + " ";
        }
        return names;
    }

    Ref<UIManager> ui;
    std::string heard;
};

TEST_F(ScreensTest, AFirstLaunchGoesStraightIntoALevelAndIsDecidedOnce) {
    ui->OnStart();
    // The second call must add nothing: the words are heard once.
    ui->OnStart();
    EXPECT_EQ(heard, "resume game load ");
    EXPECT_EQ(Shown(), "GameScreen ");
    EXPECT_EQ(Store::GetInt("First"), 1);

    heard.clear();
    UIManager::setMenuDelegate.Raise();
    EXPECT_EQ(heard, "pause menu ");
}

// Any flag but 0 means an earlier launch, whatever number it holds.
class LaterLaunchTest : public ScreensTest, public testing::WithParamInterface<int> {};

TEST_P(LaterLaunchTest, ALaterLaunchOpensTheMenu) {
    Store::SetInt("First", GetParam());
    ui->OnStart();
    EXPECT_EQ(heard, "pause menu ");
    EXPECT_EQ(Shown(), "MenuScreen ");
    // The flag is left as it was, so 5 stays 5.
    EXPECT_EQ(Store::GetInt("First"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(AnyFlag, LaterLaunchTest, testing::Values(1, -1, 5));

TEST_F(ScreensTest, WithTheStartMenuOffEveryLaunchGoesIntoALevel) {
    Store::SetInt("First", 5);
    ui->isShowStart = false;
    ui->OnStart();
    EXPECT_EQ(heard, "resume game load ");
    EXPECT_EQ(Shown(), "GameScreen ");
    // Here the stored 5 is replaced by 1, just as on a first launch.
    EXPECT_EQ(Store::GetInt("First"), 1);
}

TEST_F(ScreensTest, TheSettingsCloseToWhereTheyWereOpened) {
    ui->SetMenu();
    ui->SetSettingsOnMenu();
    EXPECT_EQ(Shown(), "MenuScreen SettingsScreen ");
    ui->CloseSettings();
    EXPECT_EQ(Shown(), "MenuScreen ");
    // Opened this way the settings belong to the game, so closing them leads to the game screen
    // although the menu was showing before.
    ui->SetSettings();
    ui->CloseSettings();
    EXPECT_EQ(Shown(), "GameScreen ");
}

TEST_F(ScreensTest, ANoticeComesOverTheScreenBelowAndTheMenuTakesItAway) {
    ui->SetGame();
    ui->SetNotiBox();
    EXPECT_EQ(*UIManager::gameState, GameState::NOTIBOX);
    EXPECT_EQ(Shown(), "GameScreen NoticeScreen ");
    ui->SetMenu();
    EXPECT_EQ(Shown(), "MenuScreen ");
}

TEST_F(ScreensTest, TheLastOfSeveralQuickChangesIsTheOneThatStays) {
    ui->SetGame();
    for (int i = 0; i < 3; ++i) {
        // Gaps of 0.1 s and 0.2 s are shorter than the 0.7 s allowed for fades, so a change can
        // begin while the one before is still running.
        Wait(0.1f);
        ui->SetMenuPause();
        Wait(0.2f);
        ui->SetResume();
    }
    EXPECT_EQ(Shown(), "GameScreen ");
    // An alpha of exactly 1 shows that no older fade still pulls at the screen, and the hidden
    // pause screen must not go on catching touches.
    EXPECT_EQ(ui->GAME->alpha, 1);
    EXPECT_FALSE(ui->MENUPAUSE->blocksTouches);
}

TEST_F(ScreensTest, TheCurtainDelaysTheScreenButNotItsEvents) {
    ui->timerLoading = 2;
    ui->SetGame();
    EXPECT_EQ(heard, "resume game ");
    // With a curtain of 2 s the state is still LOADING at 1.9 s and the screen is there after 2.1
    // s, while the events were heard before any time passed.
    Wait(1.9f);
    EXPECT_EQ(*UIManager::gameState, GameState::LOADING);
    Wait(0.2f);
    EXPECT_EQ(Shown(), "GameScreen ");

    ui->SetGame();
    // The loss follows while the game screen still waits behind its curtain. After 3 s, longer
    // than the curtain, the game screen must not have come up over it.
    ui->SetGameover();
    Wait(3);
    EXPECT_EQ(Shown(), "LossScreen ");
}

TEST_F(ScreensTest, IconsLoadByAddressAndAMissingOneHidesItsImage) {
    Image& sword = AddIcon(ui->GAME, "Sword", Place::Fill());
    Image& missing = AddIcon(ui->GAME, "Missing", Place::Fill());
    Image& gone = AddIcon(ui->GAME, "Gone", Place::Fill());
    // The id 140307 leads to the sprite equipments/07. The id 7 is too short for that and leaves
    // the name empty, which gives the address in the log below.
    UIManager::LoadIconEquipments("140307", sword);
    UIManager::LoadIconEquipments("7", missing);
    UIManager::LoadIcon("coin", gone);
    // The image goes before a frame has passed since its icon was asked for, so the end of the
    // load must cope with a target that no longer exists.
    gone.Owner().Destroy();
    Step(2);
    EXPECT_TRUE(sword.sprite == Sprites::Get("equipments/07"));
    EXPECT_FALSE(missing.Owner().IsActive());
    EXPECT_TRUE(log.Has("Failed to load icon at equipments/.png"));
}

TEST_F(ScreensTest, APopInReplaysWheneverItsScreenIsShown) {
    UiRect& panel = AddRect(ui->MENUPAUSE, "Panel", Place::Center({400, 400}, {0, 100}));
    panel.Owner().Add<PopOut>();
    // The first showing is cut off after 0.2 s. The second must start from far below again and end
    // at the panel's own place, not at the point where the first was broken off.
    for (const float shownFor : {0.2f, 1.0f}) {
        ui->SetMenuPause();
        EXPECT_LT(panel.AnchoredPosition().y, -2000);
        Wait(shownFor);
    }
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(0, 100));
}

TEST_F(ScreensTest, AWinRaisesOnlyTheStarsThatWereEarned) {
    Object& screen = ui->LEVELCOMPLETE->Owner();
    UIAnimator& animator = screen.Add<UIAnimator>();
    animator.topRibbon = AddRect(screen, "Ribbon").Owner();
    animator.levelCompleteTextContainer = screen.AddChild("Text");
    animator.nextButton = screen.AddChild("Next");
    animator.starsContainer = screen.AddChild("Stars");
    List<Object*> stars;
    // The star is a child of its slot, and the checks below read the scale of the star itself.
    for (int i = 0; i < 3; ++i) stars.Add(&animator.starsContainer->AddChild("Slot").AddChild("Star"));
    Step();

    ui->SetLevelComplete(2);
    Wait(2);
    // Two stars were earned: index 1 has grown to full size, and index 2 stays at zero.
    EXPECT_EQ(stars[1]->LocalScale(), kOne);
    EXPECT_EQ(stars[2]->LocalScale(), kZero);
    EXPECT_EQ(animator.nextButton->LocalScale(), kOne);
}

TEST_F(ScreensTest, ANewBannerOrNoticeIsNotCutShortByTheOneBefore) {
    Object& banner = AddRect(ui->GAME, "Banner", Place::Center({800, 200})).Owner();
    SliderTextAnimation& slider = banner.Add<SliderTextAnimation>();
    TextNotiEffect& notice = *TextNotiEffect::Instance();
    for (const char* text : {"One", "Two"}) {
        slider.StartAnimation();
        notice.ShowNoti(text);
        Wait(1);
    }
    Wait(1);
    // The runs start at 0 s and 1 s, and this is 3 s. An end left over from the first run would
    // already have hidden both, yet they must stay until the second run is over, before 4 s.
    EXPECT_EQ(UiRect::Of(banner).AnchoredPosition(), Vec2(0, 200));
    EXPECT_TRUE(banner.IsActive() && notice.textNoti->Owner().IsActive());
    Wait(1);
    EXPECT_FALSE(banner.IsActive() || notice.textNoti->Owner().IsActive());
}

}  // namespace
