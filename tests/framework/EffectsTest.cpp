/*
 * Plays the visual effects on the framework's clock: particles, damage numbers, the spreading ring
 * and the aim ring. A test starts an effect through its controller, moves time on with Wait and
 * then looks at whether the object is active, handed out again or gone. Where a new handle equals
 * an earlier one, the pool has given the same object out a second time, so a handle kept from the
 * first call is the measure of reuse.
 */
#include <set>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/effects/AimRingBehavior.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace Corvex;
using EffectsTest = FrameworkTest;

TEST_F(EffectsTest, EveryEffectTheGameAsksForShowsAndGoesBackToItsPool) {
    for (const char* name :
         {"DropSmoke", "ExplosionFireball", "Upgrade", "Gun Upgrade", "Shotgun Hit", "Minigun Hit", "Lava Hit",
          "Ice Hit", "Tesla Hit", "Shotgun Wall Hit", "Minigun Wall Hit", "Lava Wall Hit", "Tesla Wall Hit"}) {
        SCOPED_TRACE(name);
        const Ref<ParticleSystem> system = ParticlesController::PlayParticle(name)->System();
        // The two waits bracket the effect's life: alive after 0.1 s and switched off by 1.3 s. A
        // longer effect added to the list fails at the second check.
        Wait(0.1f);
        EXPECT_TRUE(system->IsAlive());
        Wait(1.2f);
        EXPECT_FALSE(system->Owner().IsActive());
        EXPECT_TRUE(ParticlesController::PlayParticle(name)->System() == system);
    }
    // An unknown name gives an empty handle and a log line, so callers must test the handle before
    // using it.
    EXPECT_FALSE(ParticlesController::PlayParticle("Rainbow"));
    EXPECT_TRUE(log.Has("Particle with type Rainbow is missing!"));
}

TEST_F(EffectsTest, AnEndlessEffectEndsWithItsDurationOrItsTarget) {
    const int fountain = ParticlesController::RegisterParticle(
        "Fountain", Prefab("Fountain", [](Object& root) { ParticleSystem::AddTo(root, {.loop = true, .rate = 20}); }));
    Object& carrier = Object::Create("Carrier");
    // The looping effect does not run out by itself. One copy is tied to the carrier, which is
    // destroyed at once, and the other is given 2 seconds.
    ParticlesController::PlayParticle(fountain)->SetTarget(carrier, kUp);
    ParticlesController::PlayParticle(fountain)->SetDuration(2);
    carrier.Destroy();
    Wait(2.5f);
    // One effect is still counted at 2.5 s and none at 3.5 s; the count does not tell which of the
    // two lasted longer.
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);
    Wait(1);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
}

TEST_F(EffectsTest, ADamageNumberIsReusedOnlyAfterItHasEnded) {
    for (const char* style : {"Hit", "HitResist", "HitWeakness"}) {
        const auto first = FloatingTextController::SpawnFloatingText(style, "7", kZero);
        // At 0.2 s the first number is still in use, so the second request must get another
        // object. At 1.2 s the first has ended and is handed out again.
        Wait(0.2f);
        EXPECT_FALSE(FloatingTextController::SpawnFloatingText(style, "8", kZero) == first);
        Wait(1);
        EXPECT_TRUE(FloatingTextController::SpawnFloatingText(style, "9", kZero) == first);
    }
    EXPECT_FALSE(FloatingTextController::SpawnFloatingText("Heal", "1", kZero));
}

TEST_F(EffectsTest, ACrowdOfNumbersMakesTheOldestGiveWay) {
    FloatingTextController& controller = *FindFirst<FloatingTextController>();
    ASSERT_GT(controller.maxShown, 0);
    // Four too many: with a limit of 10, 14 are asked for and the 4 oldest must go.
    const int crowd = controller.maxShown + 4;
    // A number that gave way is free for a newer one, so each is counted once.
    const auto shownOf = [](const std::vector<Ref<FloatingTextBaseBehaviour>>& texts) {
        std::set<const Object*> shown;
        for (const auto& text : texts) {
            if (text->Owner().IsActive()) shown.insert(&text->Owner());
        }
        return std::ssize(shown);
    };
    const auto spawn = [](int count) {
        std::vector<Ref<FloatingTextBaseBehaviour>> texts;
        for (int i = 0; i < count; ++i) {
            // i % 3 is 0 for 0, 3, 6 and so on, so a third of the crowd has the other style and
            // the limit is checked across both together.
            texts.push_back(FloatingTextController::SpawnFloatingText(i % 3 ? "Hit" : "HitWeakness", "5", kZero));
        }
        return texts;
    };

    std::vector<Ref<FloatingTextBaseBehaviour>> texts = spawn(crowd);
    EXPECT_EQ(shownOf(texts), controller.maxShown);
    // The last maxShown handles must all be active and distinct, which proves that the older ones
    // gave way.
    const std::vector<Ref<FloatingTextBaseBehaviour>> newest(texts.end() - controller.maxShown, texts.end());
    EXPECT_EQ(shownOf(newest), controller.maxShown);
    Wait(1);
    EXPECT_EQ(shownOf(texts), 0);

    // A limit of 0 means no limit, so the whole crowd shows. That is why the test first asserts
    // that the normal limit is above 0.
    controller.maxShown = 0;
    EXPECT_EQ(shownOf(spawn(crowd)), crowd);
}

TEST_F(EffectsTest, ARingSpreadsToItsSizeAndIsFreed) {
    RingEffectController::SpawnEffect(kZero, 4, 1, QuarnTween::Ease::Type::Linear);
    Wait(0.5f);
    // Growing to 4 in 1 s at a linear pace gives 2 at half time. Searching for the first renderer
    // works because the ring has the only one here.
    EXPECT_NEAR(FindFirst<MeshRenderer>()->Owner().LocalScale().x, 2, 0.01f);
    Wait(0.6f);
    EXPECT_FALSE(FindFirst<MeshRenderer>());
}

TEST_F(EffectsTest, TheAimRingFacesUpFollowsAndHidesAfterItsLastShowing) {
    AimRingBehavior& ring = Object::Create("Ring").Add<AimRingBehavior>();
    Object& rider = Object::Create("Rider");
    ring.isAutoDisable = true;
    ring.Init(rider);
    ring.SetRadius(0.3f);
    // The vertices stay around radius 1 although 0.3 was set, so the radius must not be baked into
    // the mesh.
    for (const Vertex& vertex : ring.Owner().Get<MeshRenderer>()->mesh->Vertices()) {
        ASSERT_NEAR(Length(vertex.position), 1, ring.width);
        ASSERT_GT(vertex.normal.y, 0.99f);
    }

    rider.SetPosition({3, 0, 2});
    // The second Show comes 4 s after the first and starts the count afresh: the ring still shows
    // at 8 s and is hidden 5.1 s after the last Show.
    for (int showing = 0; showing < 2; ++showing) {
        ring.Show();
        Wait(4);
        EXPECT_TRUE(ring.IsShown());
    }
    EXPECT_EQ(Flat(ring.Owner().Position()), Vec3(3, 0, 2));
    Wait(1.1f);
    EXPECT_FALSE(ring.IsShown());
}
