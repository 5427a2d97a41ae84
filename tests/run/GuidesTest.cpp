/*
 * Checks the guides that explain the game, along with the ground's texture choice and the demo's
 * win. GuidesTest builds bare objects by hand, TimedRunTest adds a running timed game, and
 * NewcomerGuideTest plays a real level through its pause screen. Paged guides are tested by noting
 * which page shows after each action and comparing the whole sequence at the end, so wrapping,
 * skipping and double opening all show up in one comparison.
 */
#include "content/kit/Kit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "run/conveyor/MergeCardHeros.h"
#include "run/hud/NewcomerGuide.h"
#include "run/hud/UIGameCtr.h"
#include "run/scaffolds/Demo.h"
#include "run/timed/EnvironmentTextureController.h"
#include "run/timed/UIElementGuide.h"
#include "run/timed/UIGuide.h"
#include "support/EngineTest.h"
#include "support/LevelTest.h"
#include "support/TimedRunTest.h"

using namespace engine;

namespace {

using GuidesTest = EngineTest;

TEST_F(GuidesTest, PagesGoRoundAndAnOpenGuideIsNotOpenedAgain) {
    UIGuideManager& guides = Object::Create("Guides").Add<UIGuideManager>();
    for (const char* name : {"1", "2", "3"}) {
        Object& panel = guides.Owner().AddChild(name);
        guides.uIGuides.Add(panel.Add<UIGuide>([&](UIGuide& page) { page.guidePanel = panel; }));
    }
    std::string seen;
    const auto look = [&] {
        // Adds the names of all active panels and then a bar, so two pages open at once would read
        // as 12| and a closed guide as a bare bar.
        for (const Object* panel : guides.Owner().Children()) seen += panel->IsActive() ? panel->Name() : "";
        seen += "|";
    };
    Step();
    look();
    for (int i = 0; i < 5; ++i) {
        // Always called on the first guide, even while another page is open, so the place in the
        // sequence cannot depend on which page is asked. Show comes right after it and must leave
        // the open page alone.
        if (i > 0) guides.uIGuides[0]->NextStep();
        guides.Show(GuideType::Element);
        look();
    }
    // After four steps the open page is 2, at index 1, so this closes the one that shows. The next
    // Show begins again at page 1 and does not resume at 2.
    guides.uIGuides[1]->CloseGuide();
    look();
    guides.Show(GuideType::Element);
    look();
    // The bare bar in front is the look before anything was opened. Then come pages 1, 2, 3, back
    // round to 1 and on to 2, nothing after the close, and 1 once more.
    EXPECT_EQ(seen, "|1|2|3|1|2||1|");
}

TEST_F(GuidesTest, TheGroundBorrowsATextureFromTheFirstThreeChapters) {
    Object& object = Object::Create("Ground");
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    auto& ground = object.Add<Corvex::EnvironmentTextureController>();
    // The gap at 3 makes index and chapter differ: chapter 4 is at index 3.
    for (const int chapter : {0, 1, 2, 4}) {
        // All the pictures are the same white pixel, so the checks below tell them apart by object
        // and not by look.
        ground.textures.Add(
            Share(Corvex::TextureData{Texture::Painted(1, 1, [](Vec2) { return Colors::White; }), chapter}));
    }
    renderer.OwnMaterial()->texture = ground.textures[0]->texture;
    ground.Initialize();

    ground.ChangeTextureByChapter(0);
    // The material already carries the texture of chapter 0, so no override is set.
    EXPECT_TRUE(renderer.propertyBlock.IsEmpty());
    ground.ChangeTextureByChapter(7);
    // Chapter 7 has no entry and falls back on one of the first three: 7 % 3 = 1.
    EXPECT_EQ(renderer.propertyBlock.GetTexture("_BaseMap"), ground.textures[1]->texture);
    ground.ChangeTextureByChapter(4);
    // An entry of its own comes before the fallback, as 4 % 3 would have given index 1. The two
    // checks between them read both texture names, _BaseMap and _MainTex.
    EXPECT_EQ(renderer.propertyBlock.GetTexture("_MainTex"), ground.textures[3]->texture);
}

TEST_F(TimedRunTest, TheElementGuideTurnsItsPageAndOpensAfreshEachTime) {
    PlayQuietly();
    Timed().gameConfig->guide = {"Resist", "Counter"};
    Object& panel = content::AddRect(Hud(), "ElementGuide").Owner();
    // The reference is const, which is why OnNext and OnClose are called through panel.Get further
    // down.
    const auto& guide = panel.Add<Corvex::UIElementGuide>([&](Corvex::UIElementGuide& fields) {
        fields.canvasGroup = panel.Add<CanvasGroup>();
        fields.description = content::AddLabel(panel, "Text", content::Place::Fill());
        fields.buttonNext = panel.AddChild("Next");
        fields.buttonClose = panel.AddChild("Close");
    });
    // The second round shows that closing leaves nothing behind: scale, alpha and page must all
    // start over, although the first round ended on the second page.
    for (int opening = 0; opening < 2; ++opening) {
        // It grows out of four fifths of its size and fades in for 0.3 s, and shrinks back and fades out in 0.2 s.
        panel.SetActive(true);
        EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.8f);
        EXPECT_FLOAT_EQ(guide.canvasGroup->alpha, 0);
        // Half of the 0.3 seconds, so alpha must be well between its ends. The next wait brings
        // the total to 0.35, past the end of the opening.
        game->Wait(0.15f);
        EXPECT_GT(guide.canvasGroup->alpha, 0.2f);
        EXPECT_LT(guide.canvasGroup->alpha, 0.9f);
        game->Wait(0.2f);
        EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
        EXPECT_FLOAT_EQ(guide.canvasGroup->alpha, 1);
        // Next shows only while a page follows, and Close only on the last one.
        EXPECT_TRUE(game->Sees("Resist") && guide.buttonNext->IsActive() && !guide.buttonClose->IsActive());
        panel.Get<Corvex::UIElementGuide>()->OnNext();
        EXPECT_TRUE(game->Sees("Counter") && !guide.buttonNext->IsActive() && guide.buttonClose->IsActive());
        panel.Get<Corvex::UIElementGuide>()->OnClose();
        game->Wait(0.1f);
        // The panel must stay active while it fades, and switches itself off only when the 0.2
        // seconds are over: still on at 0.1, off at 0.25.
        EXPECT_TRUE(panel.IsActive());
        EXPECT_GT(guide.canvasGroup->alpha, 0.1f);
        EXPECT_LT(guide.canvasGroup->alpha, 0.8f);
        game->Wait(0.15f);
        EXPECT_FALSE(panel.IsActive());
        EXPECT_NEAR(panel.LocalScale().x, 0.8f, 1e-4f);
    }
}

TEST_F(TimedRunTest, TheDemoCountsAndPaysForACompletedLevel) {
    // Stored before the menu opens, so that the game starts out with this level. The win then
    // counts it up to 5.
    Store::SetInt("LEVEL", 4);
    OpenMenu();
    const int coins = DataManager::GetCoins();
    Demo& demo = Object::Create("Demo").Add<Demo>();
    game->Step();
    demo.ShowUIWin();

    EXPECT_TRUE(UIManager::IsLevelComplete());
    EXPECT_EQ(Store::GetInt("LEVEL"), 5);
    EXPECT_EQ(DataManager::GetCoins(), coins + 50);
}

using NewcomerGuideTest = LevelTest;

TEST_F(NewcomerGuideTest, ThePauseScreenOpensTheGuideAndItsPagesGoRound) {
    Play(Waves(2));
    Go("Pause");
    Go("Guide");
    const auto pageShown = [&] {
        std::string titles;
        // Joins all the titles in view, so two pages showing together give a string that matches
        // no expected entry.
        for (const char* title : {"The card belt", "The bin", "Wood"}) titles += game->Sees(title) ? title : "";
        return titles;
    };
    std::vector<std::string> seen{pageShown()};
    for (const std::string page : {"BeltGuide", "BinGuide", "WoodGuide"}) {
        Go(page + "/Next");
        seen.push_back(pageShown());
    }
    // Four entries for three taps, as the first was noted before any tap; the last tap leads from
    // the third page back to the first.
    EXPECT_EQ(seen, (std::vector<std::string>{"The card belt", "The bin", "Wood", "The card belt"}));
    Go("BeltGuide/Close");
    EXPECT_FALSE(game->Sees("The card belt"));
    EXPECT_TRUE(game->CanTouch("Resume") && game->CanTouch("Guide"));
}

// Cards that pile up on the belt are cards the player does not know what to do with.
TEST_F(NewcomerGuideTest, OpensByItselfOnceWhenTheCardsPileUpAndPointsToThePauseScreen) {
    // Marks the guide as not yet shown, without which it would not open by itself.
    Store::SetInt(NewcomerGuide::kShownKey, 0);
    Play(Waves(4));
    const auto cards = [] { return Hud().mergeCardHerosCtr->Cards().Count(); };
    // Clears one wave and says whether the guide came up after its delay. It is called three times
    // in a level of four waves, so the level is never won and no win screen gets in the way.
    const auto waveEndsWithTheGuide = [&] {
        ClearWave();
        game->Wait(NewcomerGuide::kDelaySeconds + kScreenChange);
        return game->CanTouch("FirstGuide/Next");
    };
    ASSERT_TRUE(game->WaitUntil([&] { return cards() > 0; }));
    // Keeps the next check meaningful: the guide must stay away because the cards are too few.
    ASSERT_LT(cards(), NewcomerGuide::kCardsThatPileUp);
    EXPECT_FALSE(waveEndsWithTheGuide());

    ASSERT_TRUE(game->WaitUntil([&] { return cards() >= NewcomerGuide::kCardsThatPileUp; }));
    EXPECT_TRUE(waveEndsWithTheGuide());
    // The level waits until the guide is read.
    EXPECT_EQ(*UIManager::gameState, GameState::MENUPAUSE);
    EXPECT_TRUE(game->Sees("merge") && game->Sees("bin"));
    // It hides the pause screen under it whole: no edge of that panel, nor of its title, shows around it.
    const Object& screen = UIManager::instance()->MENUPAUSE->Owner();
    for (const char* part : {"Panel", "Ribbon"}) {
        const Rect over = screen.FindDescendant("FirstGuide")->FindDescendant(part)->Get<UiRect>()->ScreenRect();
        const Rect under = screen.FindDescendant("PausePopup")->FindDescendant(part)->Get<UiRect>()->ScreenRect();
        // The guide's part must reach at least as far as the pause screen's on all four sides,
        // with half a pixel allowed for rounding. If the lower panel starts at x = 100, the upper
        // one may start at 100.4 but not at 100.6.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(over.min, under.min + 0.5f)) &&
                    glm::all(glm::greaterThanEqual(over.max, under.max - 0.5f)))
            << part;
    }
    Go("FirstGuide/Next");
    EXPECT_TRUE(game->Sees("wood") && game->Sees("How to play"));
    EXPECT_FALSE(game->CanTouch("FirstGuide/Next"));
    Go("FirstGuide/Close");
    game->Wait(kScreenChange);
    // Under it, the pause screen shows where to read it all again.
    EXPECT_TRUE(game->CanTouch("Guide") && game->CanTouch("Resume"));
    Go("Resume");
    EXPECT_TRUE(UIManager::IsGame() && game->CanTouch("Fight"));

    // Nothing was merged or binned in this test since the pile-up, so it is the stored mark that
    // keeps the guide away this time.
    EXPECT_FALSE(waveEndsWithTheGuide());
    EXPECT_TRUE(NewcomerGuide::WasShown());
}

}  // namespace
