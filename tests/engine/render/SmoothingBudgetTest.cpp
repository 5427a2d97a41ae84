/*
 * Feeds one budget successive stretches of equal frame times and checks after each whether
 * smoothing is allowed.
 */
#include "engine/render/SmoothingBudget.h"

#include <gtest/gtest.h>

using engine::SmoothingBudget;

TEST(SmoothingBudget, GivesWayToSlowFramesButNotToAHitchAndDoesNotFlicker) {
    SmoothingBudget budget;
    // The budget is shared by reference, so each expectation starts from the state the previous
    // one left; their order matters.
    const auto smoothAfter = [&budget](int verdicts, float seconds) {
        for (int i = 0; i < verdicts * SmoothingBudget::kFramesToAVerdict; ++i) budget.Record(seconds);
        return budget.AllowsSmoothing();
    };
    budget.Record(1);
    EXPECT_TRUE(smoothAfter(2, 0.012f)) << "one hitch";
    EXPECT_FALSE(smoothAfter(2, 0.030f)) << "slow frames";
    EXPECT_FALSE(smoothAfter(4, 0.004f)) << "too soon to try again";
    EXPECT_FALSE(smoothAfter(100, 0.015f)) << "quick only because the edges are hard";
    EXPECT_TRUE(smoothAfter(2, 0.004f)) << "time to spare";
}
