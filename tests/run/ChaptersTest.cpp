#include "combat/BaseDamageableEntity.h"
#include "support/LevelTest.h"

namespace {

class ChaptersTest : public LevelTest, public testing::WithParamInterface<int> {};

// A zombie that found nothing to attack, and that nothing could reach, would keep its wave going for ever.
TEST_P(ChaptersTest, APlayerWhoOnlyPressesFightLoses) {
    OpenMenu(GetParam());
    Go("Play");
    while (UIManager::IsGame() && Level().CurrentPhase() == GamePhase::BuildPhase) {
        game->Tap("Fight");
        ASSERT_TRUE(game->WaitUntil([] { return Level().CurrentPhase() != GamePhase::CombatPhase; }, 300));
    }
    EXPECT_TRUE(UIManager::IsGameover());
}

INSTANTIATE_TEST_SUITE_P(AfterTheFirst, ChaptersTest, testing::Values(1, 4, 9));

}  // namespace
