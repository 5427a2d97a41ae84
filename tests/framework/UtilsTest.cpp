/*
 * Checks random draws by counting thousands of them against the expected share, and the growth
 * formulas by exact results, along with the inputs that must throw.
 */
#include "framework/Utils.h"

#include <array>

#include "framework/Duo.h"
#include "support/EngineTest.h"

using namespace engine;
using UtilsTest = EngineTest;

TEST_F(UtilsTest, WeightedDrawsFollowTheWeights) {
    std::array<int, 5> drawn{};
    for (int i = 0; i < 4000; ++i) ++drawn.at(Utils::RandomByWeight(std::vector{0, 75, 0, 25, 0}));
    EXPECT_EQ(drawn[0] + drawn[2] + drawn[4], 0);
    // A weight of 75 out of 100 gives 3000 of 4000 draws; 120 is over four standard deviations of
    // about 27, so chance alone hardly ever fails this.
    EXPECT_NEAR(drawn[1], 3000, 120);

    // A weight this small makes the draw round to exactly 0 half of the time.
    const std::vector<float> tiny{0, std::numeric_limits<float>::denorm_min()};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::RandomByWeight(tiny), 1);

    EXPECT_THROW(Utils::RandomByWeight(std::vector<int>{}), std::invalid_argument);
    EXPECT_THROW(Utils::RandomByWeight(std::vector{1, -1}), std::invalid_argument);
}

TEST_F(UtilsTest, APairOfIntegersIncludesBothEnds) {
    std::array<int, 3> drawn{};
    for (int i = 0; i < 3000; ++i) ++drawn.at(DuoInt{3, 5}.Random() - 3);
    for (const int count : drawn) EXPECT_NEAR(count, 1000, 100);
}

TEST_F(UtilsTest, GrowthFormulasRoundHalvesToEven) {
    // 10 times 1.5 squared is 22.5, a tie that goes to the even 22, not 23.
    EXPECT_EQ(Utils::CalculateExpForNextLevel(3, 10, 1.5f), 22);
    EXPECT_THROW(Utils::CalculateExpForNextLevel(0, 10, 1.5f), std::invalid_argument);
    EXPECT_EQ(Utils::CalculateEnemyStat(10, 2, 0.25f), 12);
    EXPECT_EQ(Utils::CalculateEnemyStat(10, -3, 0.25f), 10);
}
