/*
 * Plays a run by touch until a merged card and a learnt skill both show their effect. One ride is
 * measured before the belt is touched. Cards are then dragged together until the belt merges, and
 * binned until a level-up pick offers the skill. A second ride is compared with the first, and the
 * skill's icon is looked for in the HUD and in the pause menu.
 */
#include "combat/avatar/OstrelPlayerController.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "run/GameManager.h"
#include "run/hud/ListViewManager.h"
#include "run/hud/UIMenuPause.h"
#include "support/CardsTest.h"

using namespace engine;

namespace {

// Plays the cards that the belt happens to deal, by touches alone.
class CardsToSkillTest : public CardsTest {
protected:
    static constexpr int kCardsInView = 8;

    // The places of three equal cards, or fewer.
    static List<int> FindTrio() {
        const List<Card> cards = Belt().CardDataList();
        for (const Card& wanted : cards) {
            List<int> places;
            // Only the first eight places are searched, and a shorter belt ends the search sooner.
            // The places come out in rising order, which the choice of the card to drag relies on.
            for (int i = 0; i < std::min(cards.Count(), kCardsInView); ++i) {
                if (cards[i]->Id == wanted->Id) places.Add(i);
            }
            if (places.Count() >= 3) return places;
        }
        return {};
    }

    void ReorderIntoAMerge() {
        for (int turn = 0; turn < 100; ++turn) {
            game->Wait(6);
            const List<int> trio = FindTrio();
            if (trio.empty()) {
                // A belt with fewer than eight cards is left to fill up; a full one without a trio
                // loses its first card to make room.
                if (Belt().Cards().Count() >= kCardsInView) Bin(0);
                game->Wait(kScreenChange);
                // Binning can open the pick, which has to be answered before dragging can go on.
                // The skill may be learnt here already, and LearnSwift then returns at once.
                if (game->Sees("Level up!")) PickSwiftIfOffered();
                continue;
            }
            // With a trio at 0, 3 and 5 the second card is dragged to the gap after 0. With 0, 1
            // and 4 the second is a neighbour already, so the third is dragged.
            game->DragBetween(PointOf(trio[1] == trio[0] + 1 ? trio[2] : trio[1]), GapAfter(trio[0]));
            if (game->WaitUntil([] { return Belt().IsMerging(); }, 0.5f)) return;
        }
        FAIL() << "nothing merged";
    }

    void BinUntilThePickOpens() {
        for (int turn = 0; turn < 30 && !game->Sees("Level up!"); ++turn) {
            game->Wait(6);
            Bin(0);
            game->Wait(kScreenChange);
        }
        ASSERT_TRUE(GameManager::IsPaused());
    }

    void LearnSwift() {
        for (int pick = 0; pick < 20; ++pick) {
            if (Level().swift > 0) return;
            BinUntilThePickOpens();
            PickSwiftIfOffered();
        }
        FAIL() << "never offered";
    }

    void PickSwiftIfOffered() {
        const List<VisibleText> texts = EventSystem::VisibleTexts();
        const VisibleText swift =
            texts.Find([](const VisibleText& shown) { return shown.text.starts_with("Riding speed"); });
        // When no text starts with the wanted words, Find yields an entry without an object, and
        // the first card is taken instead so that the pick is still answered.
        game->TapAt(swift.object ? swift.point : game->Locate("SkillCard0"));
        game->Wait(1);
    }

    // How far a short ride to the side goes. It ends where it began.
    float RideDistance() {
        const Object& rider = GameManager::Instance()->playerController->Owner();
        // A copy of the position, while rider is a reference: the distance is read after the ride
        // and before the way back.
        const Vec3 start = rider.Position();
        game->Stick({1, 0}, 0.6f);
        const float distance = Distance(rider.Position(), start);
        game->Stick({-1, 0}, 0.6f);
        return distance;
    }

    static bool ShowsSwift(const ListViewManager& list) {
        return std::ranges::any_of(list.Items(), [](const Ref<ListViewItem>& item) {
            return item->Id() == "skill_swift" && item->iconImage->sprite && item->Owner().IsActiveInHierarchy();
        });
    }
};

TEST_F(CardsToSkillTest, MergedAndBinnedCardsBuyASkillThatSpeedsTheRiderUp) {
    LaunchPastTutorial();
    game->Wait(1);
    const float plainRide = RideDistance();

    ReorderIntoAMerge();
    game->Wait(0.3f);
    EXPECT_TRUE(std::ranges::any_of(Belt().CardDataList(),
                                    [](const Card& card) { return card->RarityType != Rarity::Common; }));

    LearnSwift();
    // With a swift of 0.1 the second ride must be 1.1 times as long as the first, give or take
    // 0.05.
    EXPECT_NEAR(RideDistance() / plainRide, 1 + Level().swift, 0.05f);
    EXPECT_TRUE(ShowsSwift(*Hud().listViewSkills));
    game->Tap("Pause");
    game->Until("Your skills");
    game->Wait(0.2f);
    EXPECT_TRUE(ShowsSwift(*UIManager::instance()->UIPauseCtr->listViewSkills));
}

}  // namespace
