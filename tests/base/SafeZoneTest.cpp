/*
 * Checks the ring of land outside which the rider loses health, first with bare planes in an empty
 * engine and then in a real level with its rider, night light, trees and landscapes. The planes
 * hold the radius, their manager grows them together and reports once, and the zone's static test
 * tells whether a point lies inside.
 */
#include "base/BaseTest.h"
#include "base/CircularHolePlane.h"
#include "base/CircularHolePlaneManager.h"
#include "base/EnvironmentController.h"
#include "base/TreeInteractiveBehaviour.h"
#include "combat/PlayerHeroEntity.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class HolePlaneTest : public EngineTest {
protected:
    static CircularHolePlane& AddPlane(Vec3 position) {
        Object& object = Object::Create("Plane");
        object.SetPosition(position);
        return object.Add<CircularHolePlane>(
            [&](CircularHolePlane& plane) { plane.meshFilter = object.Add<MeshRenderer>(); });
    }
    CircularHolePlaneManager& planes = Object::Create("Planes").Add<CircularHolePlaneManager>();
};

TEST_F(HolePlaneTest, TheHoleIsTestedOnTheGroundAndDrawnAtAFifthFacingUp) {
    CircularHolePlane& plane = AddPlane({10, 0, 0});
    Step();
    // Height does not count: a point 30 up is inside, and the edge lies between 5.19 and 5.21 from
    // the plane's centre.
    EXPECT_TRUE(SafeZoneController::IsPointInSafeZone({10, 30, 5.19f}));
    EXPECT_FALSE(SafeZoneController::IsPointInSafeZone({10, 0, 5.21f}));

    const Mesh& mesh = *plane.meshFilter->mesh;
    // A closed ring of 64 segments takes 65 pairs of vertices, the last pair on top of the first,
    // and two triangles a segment.
    EXPECT_EQ(mesh.VertexCount(), 130);
    EXPECT_EQ(mesh.TriangleCount(), 128);
    EXPECT_EQ(mesh.Vertices()[1].position, Vec3(1, 0, 0));
    EXPECT_GT(mesh.Vertices()[1].normal.y, 0.99f);

    plane.Owner().SetActive(false);
    EXPECT_FALSE(SafeZoneController::IsPointInSafeZone({10, 0, 0}));
}

TEST_F(HolePlaneTest, GrowthCompletesOnceAfterTheSlowestPlaneOrAtOnceWithoutAny) {
    int completions = 0;
    planes.AnimateAllActiveSafeZones(9, [&] { ++completions; });
    // With no plane to wait for, the callback runs inside the call, before a frame has passed.
    EXPECT_EQ(completions, 1);

    CircularHolePlane& quick = AddPlane(kZero);
    CircularHolePlane& slow = AddPlane({20, 0, 0});
    slow.animationDuration = 3;
    planes.AnimateAllActiveSafeZones(9, [&] { ++completions; });
    Wait(1.5f);
    EXPECT_EQ(quick.innerRadius, 9);
    // Half of its 3 s are over, and 7 is midway between 5 and 9.
    EXPECT_NEAR(slow.innerRadius, 7, 0.1f);
    EXPECT_EQ(completions, 1);
    Wait(2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(planes.FindNearestSafeZone({11, 0, 0}), &slow);
}

using SafeZoneTest = BaseTest;

TEST_F(SafeZoneTest, TheRiderWhoStaysOutsideFallsAndReturns) {
    const PlayerHeroEntity& health = *Level().playerController->PlayerHeroEntity();
    const Vec3 spawn = Rider().Position();
    game->Stick({0, 1}, 1.5f);
    game->Wait(2);
    EXPECT_FALSE(health.IsFullHealth());
    ASSERT_TRUE(game->WaitUntil([&] { return health.IsDead(); }, 30));
    game->Wait(2.2f);
    EXPECT_TRUE(health.IsFullHealth());
    EXPECT_LT(Distance(Rider().Position(), spawn), 0.1f);
}

TEST_F(SafeZoneTest, TheNightLightTurnsBackFromWhereverItHasGot) {
    const auto strength = [] { return Zone().lightInNightRenderer->SharedMaterial()->GetColor(kLightTintProperty).a; };
    game->Wait(2);
    Level().StartCombatPhase();
    game->Wait(1.25f);
    EXPECT_NEAR(strength(), Zone().maxLightIntensity / 2, 0.05f);
    Zone().ToggleLightInNight(false);
    game->Wait(1.25f);
    // Turned back at half strength, the light covers half of the way to dark in 1.25 s and stands
    // at a quarter. A fade that started again from full strength would be at a half.
    EXPECT_NEAR(strength(), Zone().maxLightIntensity / 4, 0.05f);
}

class TreeTest : public BaseTest {
protected:
    static TreeInteractiveBehaviour& Tree(std::string_view name) {
        return *Named(name).Get<TreeInteractiveBehaviour>();
    }
    static bool IsGreen(const TreeInteractiveBehaviour& tree) {
        return tree.renderer->SharedMaterial() == tree.live_materials[0];
    }
    void ChopFor(const TreeInteractiveBehaviour& tree, float seconds) {
        Rider().SetPosition(tree.Owner().Position());
        game->Wait(seconds);
        PutRiderAt(kZero);
    }
};

TEST_F(TreeTest, HitsAreKeptItPaysOnceAndTheNextLevelRestoresItExactly) {
    TreeInteractiveBehaviour& tree = Tree("Tree0");
    tree.amount = 6;
    const Vec3 labelPlace = tree.info->LocalPosition();
    ChopFor(tree, 1.1f);  // away in the middle of a squash
    game->Wait(2);
    EXPECT_FALSE(tree.IsDestroyed());

    // The 1.1 s before were not enough, and neither are the 1.1 s after the replay below. That 0.6
    // s now fell the tree shows that the earlier hits still count.
    ChopFor(tree, 0.6f);
    EXPECT_TRUE(game->Sees("+6"));
    // Falling twice must not pay twice: 60 and 6 make 66.
    tree.DestroyTree();
    game->Wait(1.1f);
    EXPECT_EQ(Buildings().CurrentResources(), 66);
    EXPECT_FALSE(tree.Owner().IsActive());

    Level().ReplayLevel();
    EXPECT_TRUE(tree.Owner().IsActive() && tree.renderer->IsEnabled());
    EXPECT_EQ(tree.Owner().LocalScale(), kOne);
    EXPECT_EQ(tree.info->LocalPosition(), labelPlace);
    ChopFor(tree, 1.1f);
    EXPECT_FALSE(tree.IsDestroyed());
}

TEST_F(TreeTest, TurnsGreenOnceTheZoneHasGrownPastIt) {
    const TreeInteractiveBehaviour& tree = Tree("Tree3");
    Zone().UpgradeZoneLevel();
    game->Wait(0.9f);
    EXPECT_FALSE(IsGreen(tree));
    game->Wait(0.2f);
    EXPECT_TRUE(IsGreen(tree));
}

TEST_F(TreeTest, LandscapesRepeatFromLevelToLevel) {
    auto& scenery = *Ostrel::EnvironmentController::Instance();
    // Three landscapes take turns: 7 leaves 1 when divided by 3, and 3 leaves 0. For -1 the index
    // has to wrap round to 2, where the remainder operator of C++ would give -1, outside the list.
    for (const auto& [level, shown] : {std::pair{7, 1}, std::pair{-1, 2}, std::pair{3, 0}}) {
        scenery.ToggleEnvironmentByLevelIndex(level);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(scenery.environments[i]->IsActive(), i == shown) << level;
    }
}

}  // namespace
