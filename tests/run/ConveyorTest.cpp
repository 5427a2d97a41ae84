/*
 * Checks the belt that deals cards: when they come, which are drawn, how neighbours merge, and
 * what a drag to another place on the belt, the bin, the field or a slot does. Most tests either
 * launch the level and let the belt deal, or lay out a hand with Deal and add a card that still
 * has to travel with SpawnCard. They then move the finger or let time pass, and compare the belt's
 * order as a line of ids. As merges and journeys take time, the waits are part of what is tested.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "combat/heroes/CharacterBehaviour.h"
#include "combat/skills/SkillManager.h"
#include "content/kit/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "framework/Layers.h"
#include "run/GameManager.h"
#include "run/conveyor/DraggableCard.h"
#include "run/conveyor/HeroCardUI.h"
#include "run/conveyor/HeroDeleteHandler.h"
#include "run/conveyor/SlotBehavior.h"
#include "run/tutorial/TutorialStepID.h"
#include "support/CardsTest.h"

using namespace engine;
using enum TemplateSystems::TypeRarityHero;

namespace {

// A point on the screen away from the belt and the bin, for letting go of a card over the field.
constexpr Vec2 kField{270, 600};

class ConveyorTest : public CardsTest {
protected:
    // The face that a finger drags is an object apart from the card's place on the belt.
    static DraggableCard& Face(int index) { return *Belt().Cards()[index]->Get<HeroCardUI>()->DraggableCard(); }
    // A card is home when its face hangs under its own place again and has also come to rest
    // there, so a face still gliding back does not count.
    static bool IsHome(int index) {
        return Face(index).Owner().Parent() == Belt().Cards()[index] &&
               Length(Face(index).Owner().LocalPosition()) < 0.01f;
    }
    // The steps are cleared before the launch, so that the level already starts with them undone.
    void LaunchAsNewPlayer() {
        for (const char* step : {"TUTORIALKEY_0", "TUTORIALKEY_1"}) Store::SetInt(step, 0);
        LaunchPastTutorial();
    }
    // Leaves the finger down: the caller decides what happens before the release, if there is one.
    void Hold(int index, Vec2 point) {
        game->Press(PointOf(index));
        game->Slide(point, 5);
    }
};

TEST_F(ConveyorTest, DealsFiveCardsThenOneEverySixSecondsUntilNineWait) {
    LaunchPastTutorial();
    // Cards of the highest rarity never merge.
    Data().rarityHeroCardConfig = Share(HeroCardRarityConfig{{}, {}, {}, {}, {}});
    // The times below count from the start of the level, and each wait covers only the gap to the
    // time before: 1.8 seconds first, then 0.2. The sixth card comes at about 3 seconds and the
    // seventh at about 9. At that pace a tenth would have come long before 40, but the belt stops
    // at nine.
    float clock = 0.1f;
    for (const auto& [time, count] :
         {std::pair{1.9f, 0}, {2.1f, 5}, {2.9f, 5}, {3.2f, 6}, {8.9f, 6}, {9.2f, 7}, {40.0f, 9}}) {
        game->Wait(time - std::exchange(clock, time));
        EXPECT_EQ(Belt().Cards().Count(), count) << "at " << time;
    }
    // A free place is filled almost at once when the belt has been full for long. The new card is
    // the tenth made, and names count from 0.
    Bin(0);
    game->Step(2);
    EXPECT_EQ(Belt().Cards().back()->Name(), "Card9");
    EXPECT_EQ(Belt().Cards().Count(), 9);
}

// The objects under the root from the back to the front: a child is drawn over its parent, and after the siblings
// before it.
void DrawingOrder(const Object& root, std::vector<const Object*>& order) {
    order.push_back(&root);
    for (const Object* child : root.Children()) DrawingOrder(*child, order);
}

TEST_F(ConveyorTest, TheCardsBeingDealtPassBehindTheWordsThatSaySo) {
    LaunchPastTutorial();
    const Label& words = *Belt().rectTransform->Owner().GetInChildren<Label>();
    ASSERT_EQ(words.Text(), "Dealing cards...");
    int crossings = 0;
    for (int frame = 0; frame < 240; ++frame) {
        game->Step();
        std::vector<const Object*> order;
        DrawingOrder(Belt().Owner(), order);
        // A lower index means further back.
        const auto place = [&](const Object& object) { return std::ranges::find(order, &object) - order.begin(); };
        const Rect sign = words.GetRect().ScreenRect();
        for (const Ref<Object>& card : Belt().Cards()) {
            if (!UiRect::Of(*card).ScreenRect().Overlaps(sign)) continue;
            ++crossings;
            EXPECT_LT(place(*card), place(words.Owner())) << card->Name() << " in frame " << frame;
        }
    }
    // The cards hop and swell into the sign on their way in.
    EXPECT_GT(crossings, 0);
}

// The sign rises a little before it slides away. A frame drawn then must not hide the foot of either button.
TEST_F(ConveyorTest, TheDealingSignNeverCoversTheButtonsAboveTheBelt) {
    LaunchPastTutorial();
    const Object& sign = *Belt().rectTransform->Owner().FindDescendant("Sign");
    const float restingTop = sign.Get<UiRect>()->ScreenRect().max.y;
    float highestTop = 0;
    for (int frame = 0; frame < 300; ++frame) {
        game->Step();
        highestTop = std::max(highestTop, sign.Get<UiRect>()->ScreenRect().max.y);
        for (const Button* button : {Hud().FightButton().Pointer(), Hud().RollButton().Pointer()}) {
            const Rect face = button->GetRect().ScreenRect();
            // A tenth of the way up the button, in the middle: on a face from 100 to 200 that is
            // 110, where a sign rising from below would cover it first.
            const Vec2 foot{face.Center().x, face.min.y + 0.1f * face.Size().y};
            const std::optional<UiHit> hit = EventSystem::Raycast(foot);
            EXPECT_TRUE(hit && hit->pressed == &button->Owner()) << button->Owner().Name() << " in frame " << frame;
        }
    }
    // Otherwise this would hold for nothing.
    EXPECT_GT(highestTop, restingTop + 10);
}

TEST_F(ConveyorTest, ANewPlayerGetsAFixedHandAndLaterHeroesComeFromTheDeck) {
    LaunchAsNewPlayer();
    game->Wait(2.2f);
    EXPECT_EQ(Ids(), "0300 0400 0500 0300 0100");

    // Saving the first step ends the fixed hand, and cards then come from the player's collection.
    // A hundred draws are enough to meet all three of its heroes.
    UISystems::PlayerPrefsManager::SaveTutorial(static_cast<int>(TutorialStepID::Tutorial_Begin));
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(Belt().GenerateRandomHeroCardData()->Id);
    EXPECT_EQ(drawn, (std::set<std::string>{"0100", "0200", "0300"}));

    // With an empty collection the belt falls back on hero 3.
    Data().CardsCollectionData().clear();
    EXPECT_EQ(Belt().GenerateRandomHeroCardData()->Id, "0300");
}

TEST_F(ConveyorTest, AHeroRollsByTheBestCardAndASkillByItsOwnKind) {
    Deal({Hero(1, Legendary)});
    Belt().SpawnCard(Swift(Rare));
    // Each list is indexed by the rarity of the card that is rolled for. The best card is
    // Legendary, index 3, where only a Legendary can come out; the Swift card is Rare, index 1,
    // which gives Rare. The other skills have no card of their kind on the belt and stay Common.
    Data().rarityHeroCardConfig =
        Share(HeroCardRarityConfig{.rareChance = {0, 100}, .legendaryChance = {0, 0, 0, 100}});
    for (int i = 0; i < 200; ++i) {
        const Card card = Belt().GenerateRandomHeroCardData2();
        const bool isHero = card->CardType == TemplateSystems::TypeCard::Hero;
        ASSERT_EQ(card->RarityType, isHero ? Legendary : card->Id == "skill_swift" ? Rare : Common) << card->Id;
    }
}

TEST_F(ConveyorTest, KeepsDealingHeroesWithoutAnyPassiveSkill) {
    LaunchPastTutorial();
    // The database is there but empty, so a draw of a skill finds nothing. The belt must still
    // fill up to nine.
    Data().skillPassiveDatabaseConfig = MakeShared<Corvex::SkillDatabase>();
    EXPECT_TRUE(game->WaitUntil([] { return Belt().Cards().Count() == 9; }, 300));
    EXPECT_TRUE(log.Has("No passive skills available in the database!"));
}

TEST_F(ConveyorTest, ThreeEqualNeighboursMerge) {
    LaunchPastTutorial();
    // Three seconds leave time for a merge that makes another one possible.
    const auto settled = [&](std::initializer_list<Card> cards) {
        Deal(cards);
        game->Wait(3);
        return Ids();
    };
    // An id holds the hero in its first two digits and the rarity in its last two: three of 0300
    // become one 0301.
    EXPECT_EQ(settled({Hero(1), Hero(3), Hero(3), Hero(3), Hero(2)}), "0100 0301 0200");
    EXPECT_EQ(settled({Hero(3), Hero(3), Hero(3, Rare)}), "0300 0300 0301");
    // A chain: the three common cards become a rare one, which joins the two rare ones beside it
    // and makes 0302.
    EXPECT_EQ(settled({Hero(3, Rare), Hero(3, Rare), Hero(3), Hero(3), Hero(3)}), "0302");
    EXPECT_EQ(settled({Hero(3, Godlike), Hero(3, Godlike), Hero(3, Godlike)}), "0304 0304 0304");
    // Skills merge by kind, whatever their rarities.
    EXPECT_EQ(settled({Swift(Common), Swift(Epic), Swift(Rare)}), "skill_swift");
    EXPECT_EQ(Belt().CardDataList()[0]->RarityType, Rare);
}

TEST_F(ConveyorTest, AMergeWaitsForATravellingCardAndKeepsToItsThree) {
    Deal({Hero(1), Hero(3), Hero(3)});
    Belt().SpawnCard(Hero(3));
    // The third equal card is on the belt's list but still on its way, so the merge must not have
    // begun.
    game->Wait(2);
    EXPECT_FALSE(Belt().IsMerging());

    ASSERT_TRUE(game->WaitUntil([] { return Belt().IsMerging(); }, 2));
    // Taking away the first card moves the three from places 1 to 3 to places 0 to 2, and hero 2
    // then takes place 3. A merge that remembered places instead of cards would swallow hero 2 and
    // leave a hero 3 behind.
    Face(0).RemoveCard(false);
    Belt().SpawnCard(Hero(2));
    game->Wait(0.3f);
    EXPECT_EQ(Ids(), "0301 0200");
}

TEST_F(ConveyorTest, AResetEndsAMergeAndADrag) {
    Deal({Hero(1), Hero(3), Hero(3)});
    // The reference turns false once the face is destroyed, which shows below that the reset did
    // not spare the card in the hand.
    const Ref<DraggableCard> held = Face(0);
    Belt().SpawnCard(Hero(3));
    Hold(0, kField);
    ASSERT_TRUE(game->WaitUntil([] { return Belt().IsMerging(); }, 4));

    Deal({Hero(2), Hero(2), Hero(2)});
    game->Wait(0.5f);
    EXPECT_FALSE(held);
    EXPECT_FALSE(Belt().cardEraseArea->Owner().IsActive());
    // The finger lets go of a card that no longer exists, which must not disturb the new hand.
    // That hand has merged in the meantime, so the old merge does not hold up the next one.
    game->Release();
    EXPECT_EQ(Ids(), "0201");
}

TEST_F(ConveyorTest, ACardDroppedBetweenTwoOthersMovesThere) {
    // A gap is named by the card before it, as counted before the drag: card 1 dropped after card
    // 2 lands between heroes 3 and 4. Dropped in the gap right after itself, it stays where it
    // was.
    const struct {
        int card;
        int gapAfter;
        const char* order;
    } cases[] = {{1, 2, "0100 0300 0200 0400"}, {3, 0, "0100 0400 0200 0300"}, {1, 1, "0100 0200 0300 0400"}};
    for (const auto& drop : cases) {
        Deal({Hero(1), Hero(2), Hero(3), Hero(4)});
        game->DragBetween(PointOf(drop.card), GapAfter(drop.gapAfter));
        game->Wait(0.3f);
        EXPECT_EQ(Ids(), drop.order);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(IsHome(i));
            EXPECT_LT(Distance(UiRect::Of(*Belt().Cards()[i]).AnchoredPosition(), Belt().RestingPlace(i)), 0.05f);
        }
    }

    Deal({Hero(1), Hero(2)});
    Belt().SpawnCard(Hero(3));
    // Hero 3 has only just set out, so there is no card yet on the far side of the gap, and hero 1
    // goes back to the front.
    game->DragBetween(PointOf(0), GapAfter(1));
    EXPECT_EQ(Ids(), "0100 0200 0300") << "the last card was still far away";
}

TEST_F(ConveyorTest, TheBinPaysByRarityAndTheFieldKeepsItsCards) {
    Deal({Hero(1, Legendary), Hero(2), Hero(3)});
    Belt().SpawnCard(Swift(Epic));
    Bin(0);
    EXPECT_EQ(Stats().CurrentExperience(), 10);
    game->Wait(4);
    Bin(0);
    // A Legendary card paid 10 and this common one adds 1.
    EXPECT_EQ(Stats().CurrentExperience(), 11);
    game->Wait(1);

    game->DragBetween(PointOf(0), kField);
    game->DragBetween(PointOf(1), kField);
    game->Wait(0.3f);
    EXPECT_EQ(Ids(), "0300 skill_swift");
    EXPECT_TRUE(IsHome(0) && IsHome(1));
    // The drop gives the riding speed although the card stays on the belt, and the skill does not
    // enter the list of skills.
    EXPECT_FLOAT_EQ(GameManager::Instance()->swift, 0.36f);
    EXPECT_TRUE(Corvex::SkillManager::Instance()->GetSkills().empty());
    EXPECT_TRUE(game->Sees("Riding speed +36%"));
}

TEST_F(ConveyorTest, ADragThatOutlastsTheLevelDoesNothing) {
    Deal({Hero(1, Godlike)});
    Hold(0, game->Locate("Bin"));
    // The level ends while the card hangs over the bin, so the release must bring it home instead
    // of binning it.
    UIManager::instance()->SetGameover();
    game->Release();
    game->Wait(0.3f);
    EXPECT_TRUE(UIManager::IsGameover());
    EXPECT_TRUE(IsHome(0));
}

TEST_F(ConveyorTest, OnlyAnEmptySlotTakesACardAndOnlyAHero) {
    Deal({Hero(1), Hero(2)});
    Belt().SpawnCard(Swift(Common));
    game->Wait(4);
    Object& slot = Object::Create("HeroSlot");
    slot.SetLayer(Layers::Slot);
    slot.Add<SphereCollider>();
    slot.Add<SlotBehavior>();
    Object& stand = slot.AddChild("Stand");
    const Vec2 point = Camera::Main()->WorldToScreenPoint(slot.Position());

    // The skill goes first, while the slot is still empty, so it can only be refused for what it
    // is. Hero 2 is then taken.
    game->DragBetween(PointOf(2), point);
    game->DragBetween(PointOf(1), point);
    // A hero on the stand is what makes the slot full, so hero 1 must come back to the belt.
    stand.AddChild("Hero");
    game->DragBetween(PointOf(0), point);
    EXPECT_EQ(Ids(), "0100 skill_swift");
    EXPECT_EQ(GameManager::Instance()->swift, 0);
    // A card that goes into a slot pays no experience, unlike one that goes into the bin.
    EXPECT_EQ(Stats().CurrentExperience(), 0);
}

TEST_F(ConveyorTest, TheBinIsLockedForTwoTutorialStepsAndLeavingBetweenThemUnlocksIt) {
    // Past the tutorial's overlay, which would stop a real finger.
    const auto binFirstCard = [&] {
        Deal({Hero(1)});
        Face(0).OnBeginDrag({.position = PointOf(0)});
        Face(0).OnEndDrag({.position = game->Locate("Bin")});
        return Ids().empty();
    };
    // The bin stays locked before the first step is saved and also after it, while the second is
    // still open.
    LaunchAsNewPlayer();
    EXPECT_FALSE(binFirstCard());
    UISystems::PlayerPrefsManager::SaveTutorial(static_cast<int>(TutorialStepID::Tutorial_Begin));
    EXPECT_FALSE(binFirstCard());

    // The second step is never saved here, so it is the new start of the game that unlocks the
    // bin.
    game->Relaunch();
    game->Wait(1);
    game->Tap("Play");
    game->Wait(1);
    EXPECT_TRUE(binFirstCard());
}

TEST_F(ConveyorTest, TheDeleteButtonTradesAHeroForExperience) {
    LaunchPastTutorial();
    auto& handler = content::AddRect(Hud(), "HeroDeletion").Owner().Add<HeroDeleteHandler>();
    handler.deleteButtonPrefab = Prefab(
        "Delete", [](Object& root) { content::AddButton(UiRect::Of(root), "DeleteHero", content::Place::Fill()); });
    game->Step();
    Corvex::PlayerController& player = *Corvex::PlayerController::Instance();
    const auto hero = player.SummonHero(HeroeType::FireMage, {}, Epic);
    // Counted after the summoning, so that heroes who were there before do not matter.
    const int heroes = player.Characters().Count();

    handler.OnHeroClicked(hero);
    game->Tap("DeleteHero");
    // The reference turns false when the hero is destroyed. An Epic hero pays 5, and the button
    // goes away with him.
    EXPECT_FALSE(hero);
    EXPECT_EQ(player.Characters().Count(), heroes - 1);
    EXPECT_EQ(Stats().CurrentExperience(), 5);
    EXPECT_FALSE(game->Find("DeleteHero"));
}

}  // namespace
