/*
 * Projects points of the field through the main camera and checks that they land inside the
 * screen's SafeArea with no UI element over them. The suite runs once per screen size listed at
 * the end, and the fixture hands that size to LevelTest before a test begins. The tests start a
 * level, move the rider, give the camera time to follow, and then look again. Two helpers share
 * the same check: ExpectInPlainView reports the spots that fail, while InPlainView returns a bool
 * for callers that combine or count results.
 */
#include <cmath>

#include "base/SafeZoneController.h"
#include "base/pipes/PipeLine.h"
#include "combat/PlayerHeroEntity.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "content/scenes/Field.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/EventSystem.h"
#include "support/LevelTest.h"

namespace {

using namespace engine;
namespace field = content::field;

class FramingTest : public LevelTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The parameter is width first, then height. GoogleTest sets it before it constructs the
    // fixture, so it can already be read in this initializer list.
    FramingTest() : LevelTest(Vec2(GetParam().first, GetParam().second)) {}

    static void ExpectInPlainView(std::initializer_list<field::Spot> spots) {
        for (const field::Spot spot : spots) {
            const Vec2 point = Camera::Main()->WorldToScreenPoint(spot);
            const auto hit = EventSystem::Raycast(point);
            // EXPECT rather than ASSERT, so one run reports all the hidden spots of a list. The
            // message ends with the name of the UI object in the way, or with nothing if the point
            // merely fell outside the area.
            EXPECT_TRUE(Screen::SafeArea().Contains(point) && !hit)
                << spot.x << ", " << spot.z << " at " << point.x << "," << point.y << (hit ? hit->object->Name() : "");
        }
    }
    // Takes a Vec3, unlike ExpectInPlainView, so a caller can ask about points above the ground,
    // such as a zombie's head.
    static bool InPlainView(Vec3 place) {
        const Vec2 point = Camera::Main()->WorldToScreenPoint(place);
        return Screen::SafeArea().Contains(point) && !EventSystem::Raycast(point);
    }

    // The far sides of the plots beside the yard, which open with the castle.
    static std::vector<field::Spot> SidePlots() {
        std::vector<field::Spot> sides;
        for (const field::Spot plot : {field::kCastleSlot, field::kFirstHouseSlot, field::kLeftTowerSlot}) {
            // Gives the outer edge of the plot and its mirror image across x = 0. The formula
            // counts on plot.x being zero or negative: a plot at x = -2 would give -2.7 and 2.7,
            // but one at x = 2 would give edges 1.3 from the middle, on its inner side.
            for (const float side : {-1.0f, 1.0f}) sides.push_back({side * (-plot.x + kPlotHalfWidth), plot.z});
        }
        return sides;
    }
    static constexpr float kPlotHalfWidth = 0.7f;
    static constexpr float kHeadHeight = 1.6f;
};

TEST_P(FramingTest, WhatEachPhaseNeedsIsOnTheScreenAndClearOfTheHud) {
    const field::Spot yardLeft{-field::kYardHalfWidth, field::kYardMinZ};
    const field::Spot yardRight{field::kYardHalfWidth, field::kYardMinZ};
    Play(Waves(1));
    game->Wait(1);
    ExpectInPlainView({yardLeft, yardRight, field::kRiderSpawn, field::kCastleSlot, field::kGateAnchor});

    game->Tap("Fight");
    game->Wait(1.5f);
    // The wait before this leaves the camera 1.5 seconds to move from the yard to the battle view.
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
    // The level is an index into kZoneRadii, so the last radius is size - 1. It is written
    // straight into the field, and UpdateSafeZone has to come after it to work from the new level.
    zone.currentZoneLevel = static_cast<int>(field::kZoneRadii.size()) - 1;
    zone.UpdateSafeZone();
    Object& rider = Level().playerController->Owner();
    const auto rideRound = [&](const std::function<void()>& expect) {
        constexpr int kPlaces = 12;
        // Half a unit inside the edge, so that the rider still stands in the light.
        const float reach = field::kZoneRadii.back() - 0.5f;
        for (int place = 0; place < kPlaces; ++place) {
            // The half step keeps the twelve places off the axes: they lie at 15, 45, 75 degrees
            // and so on up to 345. Angle 0 points along +z, which is why x takes the sine and z
            // the cosine.
            const float angle = 2 * kPi * (place + 0.5f) / kPlaces;
            const Vec3 spot{reach * std::sin(angle), 0, reach * std::cos(angle)};
            SCOPED_TRACE(fmt::format("rider at {:.1f}, {:.1f}", spot.x, spot.z));
            rider.SetPosition(spot);
            game->Wait(1.5f);
            // Runs only after the wait, once the camera has had time to follow the rider to his
            // new place. The trace above adds that place to any failure in here.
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
        // One call per stall, because an initializer_list cannot be built from a container at run
        // time.
        for (const field::Spot stall : field::kShopSlots) ExpectInPlainView({stall});
        for (const field::Spot side : SidePlots()) ExpectInPlainView({side});
    });
    game->Tap("Fight");
    rideRound([&] {
        ExpectInPlainView({{-3, kBattleLineZ}, {3, kBattleLineZ}, {-3, kBattleLineZ + 5}, {3, kBattleLineZ + 5}});
    });
}

// Zombies held where a fight has them: up against soldiers at the top of the field, and a horde on each flank.
TEST_P(FramingTest, TheFrontAndTheFlanksOfAFightStayInViewWhereverTheRiderIsInTheLight) {
    struct Spot {
        float x, z;
    };
    constexpr Spot kFront[] = {{-2, 12}, {0, 12.5f}, {2, 12}};
    constexpr Spot kFlanks[] = {{-6.5f, 4}, {-6, 6.5f}, {6.5f, 4}, {6, 6.5f}};
    // One walker for each place, 3 + 4 = 7, all in a single wave.
    Play({.waves = {{.enemyGroups = {Walkers(std::ssize(kFront) + std::ssize(kFlanks))}}}});
    game->Wait(1);
    SpawnWave();
    game->Wait(1);
    // Paused zombies stand still, so they stay where they are put below while the rider and the
    // camera move on.
    Level().PauseGame();
    std::vector<Vec3> held;
    for (const Spot spot : kFront) held.push_back({spot.x, 0, spot.z});
    for (const Spot spot : kFlanks) held.push_back({spot.x, 0, spot.z});
    const GameManager::Units zombies = Level().ActiveEnemies();
    // ASSERT, because the loop below indexes held by zombie: with more zombies than places it
    // would read past the end.
    ASSERT_EQ(zombies.Count(), std::ssize(held));
    for (int i = 0; i < zombies.Count(); ++i) zombies[i]->SetPosition(held[i]);

    Object& rider = Level().playerController->Owner();
    // Uses the radius of the level's present zone, not the widest one as the test above does.
    const float light = field::kZoneRadii[SafeZoneController::Instance()->CurrentZoneLevel()] - 0.5f;
    std::vector<Vec3> places{Vec3(field::kRiderSpawn)};
    for (int place = 0; place < 8; ++place) {
        // Eight places 45 degrees apart, this time on the axes too: place 2 gives a quarter turn,
        // so x = light and z = 0. With the spawn point that makes nine. The product is already
        // floating point when it is divided by 8, so no step is lost to integer division.
        const float angle = 2 * kPi * place / 8;
        places.push_back({light * std::sin(angle), 0, light * std::cos(angle)});
    }
    for (const Vec3& place : places) {
        SCOPED_TRACE(fmt::format("rider at {:.1f}, {:.1f}", place.x, place.z));
        rider.SetPosition(place);
        game->Wait(1.5f);
        for (const Vec3& zombie : held) {
            // Feet and head are checked apart, as a button could cover one and leave the other in
            // view.
            EXPECT_TRUE(InPlainView(zombie) && InPlainView(zombie + kUp * kHeadHeight)) << zombie.x << ", " << zombie.z;
        }
    }
}

// The rider falls in the dark and comes back at home, and a wave ends: the camera glides back to the yard, and in no
// frame of it is the shop under the buttons.
TEST_P(FramingTest, NoFrameShowsTheShopUnderTheButtons) {
    Play(Waves(2));
    game->Wait(1);
    Object& rider = Level().playerController->Owner();
    const auto shopInView = [] {
        return std::ranges::all_of(field::kShopSlots, [](field::Spot stall) { return InPlainView(stall); }) &&
               InPlainView(field::kTrash);
    };
    const auto watch = [&](float seconds) {
        int hidden = 0;
        // Sixty steps to a second, so watch(4) looks at 240 frames one by one. A single look at
        // the end would miss a shop that was covered only during the glide.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            game->Step();
            // Only frames in which Fight can be touched count. They are summed and checked once,
            // so a bad glide gives one failure with its number of frames instead of hundreds.
            if (game->CanTouch("Fight") && !shopInView()) ++hidden;
        }
        EXPECT_EQ(hidden, 0);
    };
    {
        SCOPED_TRACE("fallen in the dark");
        rider.SetPosition({-field::kRiderRange + 0.5f, 0, 0});
        PlayerHeroEntity& life = *rider.Get<PlayerHeroEntity>();
        ASSERT_TRUE(game->WaitUntil(
            [&] {
                // The hit is repeated at each try until he is dead, so the test does not depend on
                // the first one landing.
                life.TakeDamage(1e6f);
                return life.IsDead();
            },
            5));
        watch(4);
        // Shows that the four seconds watched did include his return.
        EXPECT_FALSE(life.IsDead());
    }
    {
        SCOPED_TRACE("a wave cleared");
        ClearWave();
        watch(3);
    }
}

// As the light has grown, the view is back on the yard at once, so that a finger aimed at a piece in the shop as the
// player sees it a moment before lifts it, and does not ride the rider off.
TEST_P(FramingTest, AfterTheLightGrowsAFingerAimedAtTheShopLiftsItsPiece) {
    Play(Waves(1));
    game->Wait(1);
    SafeZoneController& zone = *SafeZoneController::Instance();
    zone.UpgradeZoneLevel();
    // The looks below start as soon as the zone's own camera is off, which is when a view still
    // gliding would show.
    ASSERT_TRUE(game->WaitUntil([&] { return !zone.virtualCamera->IsActiveAndEnabled(); }));
    Level().InitGold(1000);
    Object& rider = Level().playerController->Owner();
    constexpr float kGlance = 0.2f;
    for (int look = 0; look < 5; ++look) {
        SCOPED_TRACE(look);
        const Ref<Object> piece = FindObject("Shop1Piece");
        ASSERT_TRUE(piece);
        // The aim is taken before the glance and used after it. If the view moved in those 0.2
        // seconds, the finger would come down beside the piece and steer the rider.
        const Vec2 aimedAt = Camera::Main()->WorldToScreenPoint(piece->Position());
        game->Wait(kGlance);
        const Vec3 riderStart = rider.Position();
        game->Press(aimedAt);
        game->Slide(aimedAt + Vec2(40, 0), 4);
        // Has to be asked before Release, while the finger is still down.
        EXPECT_TRUE(piece->Get<TemplateSystems::PipeLine>()->IsDragging());
        game->Release();
        EXPECT_LT(Distance(rider.Position(), riderStart), 0.05f);
    }
}

// Covers 9:16 and 9:20 at two resolutions each, 3:4, and one screen wider than it is high. The
// last argument names the runs, for example 540x960; GoogleTest allows only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Screens, FramingTest,
                         testing::Values(std::pair{540, 960}, std::pair{540, 1200}, std::pair{768, 1024},
                                         std::pair{1080, 1920}, std::pair{720, 1600}, std::pair{1200, 1000}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.first, shape.param.second); });

}  // namespace
