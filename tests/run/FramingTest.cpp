#include <cmath>

#include "base/SafeZoneController.h"
#include "combat/avatar/OstrelPlayerController.h"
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
            const auto hit = EventSystem::Raycast(point);
            EXPECT_TRUE(Screen::SafeArea().Contains(point) && !hit)
                << spot.x << ", " << spot.z << " at " << point.x << "," << point.y << (hit ? hit->object->Name() : "");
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

// The light at its widest, and a rider who goes round its edge.
TEST_P(FramingTest, WhereverTheRiderGoesInTheLightTheWorkStaysInView) {
    using field::kBattleLineZ;
    const float yard = field::kYardHalfWidth;
    Play(Waves(1));
    game->Wait(1);
    SafeZoneController& zone = *SafeZoneController::Instance();
    zone.currentZoneLevel = static_cast<int>(field::kZoneRadii.size()) - 1;
    zone.UpdateSafeZone();
    Object& rider = Level().playerController->Owner();
    const auto rideRound = [&](const std::function<void()>& expect) {
        constexpr int kPlaces = 12;
        const float reach = field::kZoneRadii.back() - 0.5f;
        for (int place = 0; place < kPlaces; ++place) {
            const float angle = 2 * kPi * (place + 0.5f) / kPlaces;
            const Vec3 spot{reach * std::sin(angle), 0, reach * std::cos(angle)};
            SCOPED_TRACE(fmt::format("rider at {:.1f}, {:.1f}", spot.x, spot.z));
            rider.SetPosition(spot);
            game->Wait(1.5f);
            expect();
            ExpectInPlainView({{spot.x, spot.z}});
        }
    };

    rideRound([&] {
        ExpectInPlainView({{-yard, field::kYardMinZ},
                           {yard, field::kYardMinZ},
                           {-yard, field::kYardMaxZ},
                           {yard, field::kYardMaxZ},
                           field::kTrash});
        for (const field::Spot stall : field::kShopSlots) ExpectInPlainView({stall});
    });
    game->Tap("Fight");
    rideRound([&] {
        ExpectInPlainView({{-3, kBattleLineZ}, {3, kBattleLineZ}, {-3, kBattleLineZ + 5}, {3, kBattleLineZ + 5}});
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, FramingTest,
                         testing::Values(std::pair{540, 960}, std::pair{540, 1200}, std::pair{768, 1024},
                                         std::pair{1080, 1920}, std::pair{720, 1600}, std::pair{1200, 1000}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.first, shape.param.second); });

}  // namespace
