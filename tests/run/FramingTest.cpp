#include "content/scenes/Field.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "support/LevelTest.h"

namespace {

using namespace engine;
namespace field = content::field;

class FramingTest : public LevelTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    FramingTest() : LevelTest(Vec2(GetParam().first, GetParam().second)) {}

    static void ExpectInPlainView(std::initializer_list<field::Spot> spots) {
        for (const field::Spot spot : spots) {
            const Vec2 point = Camera::Main()->WorldToScreenPoint(spot);
            EXPECT_TRUE(Screen::SafeArea().Contains(point) && !EventSystem::Raycast(point)) << spot.x << ", " << spot.z;
        }
    }
};

TEST_P(FramingTest, WhatEachPhaseNeedsIsOnTheScreenAndClearOfTheHud) {
    const field::Spot yardLeft{-field::kYardHalfWidth, field::kYardMinZ};
    const field::Spot yardRight{field::kYardHalfWidth, field::kYardMinZ};
    Play(Waves(1));
    game->Wait(1);
    ExpectInPlainView({yardLeft, yardRight, field::kRiderSpawn, field::kCastleSlot, field::kGateAnchor});

    game->Tap("Fight");
    game->Wait(1.5f);
    ExpectInPlainView(
        {{0, field::kWallEndZ}, field::kFarLeftTowerSlot, field::kFarRightTowerSlot, {0, field::kSpawnRadius}});
}

INSTANTIATE_TEST_SUITE_P(Screens, FramingTest,
                         testing::Values(std::pair{540, 960}, std::pair{540, 1200}, std::pair{768, 1024}));

}  // namespace
