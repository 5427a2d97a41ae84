/*
 * Checks particle effects, trails and sprites, largely by counting: living particles, trail
 * positions, sprites made and loads answered. Time moves on through Step and Wait, so the counts
 * follow from rates, lifetimes and frames. Some objects are switched off, as a pool does, to see
 * that they start afresh or leave nothing behind.
 */
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

using ParticleTest = EngineTest;
using TrailTest = EngineTest;
using SpriteTest = EngineTest;

TEST_F(ParticleTest, AnEffectLivesUntilTheLastParticleBelowItHasGone) {
    Object& effect = Object::Create("Effect");
    ParticleSystem& sparks = ParticleSystem::AddTo(effect, {.duration = 0.1f, .burst = 5, .lifetime = 0.2f});
    ParticleSystem::AddTo(effect.AddChild("Smoke"), {.duration = 0.1f, .burst = 1, .lifetime = 1});
    EXPECT_TRUE(sparks.IsAlive());
    Step();
    EXPECT_EQ(sparks.ParticleCount(), 5);
    Wait(0.9f);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    // The sparks are gone after 0.2 s, but the smoke on the child lives for 1 s and keeps the
    // parent's system alive.
    EXPECT_TRUE(sparks.IsAlive());
    Wait(0.2f);
    EXPECT_FALSE(sparks.IsAlive());

    // As when it is taken from a pool again.
    effect.SetActive(false);
    effect.SetActive(true);
    Step();
    EXPECT_EQ(sparks.ParticleCount(), 5);
}

TEST_F(ParticleTest, ALoopEmitsAtItsRateUntilStopped) {
    ParticleSystem& system = ParticleSystem::AddTo(
        Object::Create("Fire"), {.loop = true, .playOnWake = false, .rate = 10, .lifetime = 5, .maxParticles = 30});
    Wait(1);
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    Wait(2.55f);
    // Ten a second for 2.55 s make 25.5, so 25 are out. Two seconds more would make 45, but
    // maxParticles holds them at 30; with a lifetime of 5 s none has died yet.
    EXPECT_EQ(system.ParticleCount(), 25);
    Wait(2);
    EXPECT_EQ(system.ParticleCount(), 30);
    // A plain Stop lets the living particles run out, so the system stays alive; clearing takes
    // them away at once.
    system.Stop();
    EXPECT_TRUE(system.IsAlive());
    system.Stop(ParticleStop::StopEmittingAndClear);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleTest, LeavesTheGamesDiceAlone) {
    Random::Seed(7);
    const float undisturbed = Random::Value();
    Random::Seed(7);
    // Giving the particles varied speeds must not draw from the seeded sequence, or the next value
    // would differ.
    ParticleSystem::AddTo(Object::Create("Effect"), {.burst = 20, .speed = {1, 2}});
    Step();
    EXPECT_EQ(Random::Value(), undisturbed);
}

TEST_F(TrailTest, FadesAndDoesNotSurviveThePool) {
    Object& arrow = Object::Create("Arrow");
    TrailRenderer& trail = arrow.Add<TrailRenderer>();
    // The half frame keeps the limit clear of a frame's edge: positions aged 0 to 9 frames remain,
    // which makes ten.
    trail.time = 9.5f * kFrame;
    for (int i = 0; i < 60; ++i) {
        arrow.Move(kForward);
        Step();
    }
    EXPECT_EQ(trail.PositionCount(), 10);
    arrow.SetActive(false);
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST_F(SpriteTest, ReadsSizeAndBorderFromADrawing) {
    const Shared<Sprite> sprite = Sprite::FromSvg("panel", R"(<svg viewBox="0 0 64,32" data-border="1 2 3 4">
        <rect width="64" height="16" fill="#f00"/></svg>)");
    EXPECT_EQ(sprite->size, Vec2(64, 32));
    // The border's second number is the bottom and its fourth the top.
    EXPECT_EQ(sprite->border.bottom, 2);
    EXPECT_EQ(sprite->border.top, 4);
    const Bitmap& pixels = sprite->texture->Pixels();
    // A drawing counts y downwards and the bitmap upwards, so the rectangle in the drawing's upper
    // half is found near the greatest y, while the corner at (1, 1) stays clear.
    EXPECT_EQ(pixels.At(pixels.Width() - 2, pixels.Height() - 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixels.At(1, 1).a, 0);
    EXPECT_FALSE(Sprite::FromSvg("broken", "not a drawing"));
}

TEST_F(SpriteTest, AnAddressGivesARegisteredSpriteBeforeAnAsset) {
    const Shared<Sprite> asset = Sprites::Find("icons/coin.png");
    ASSERT_TRUE(asset);
    EXPECT_EQ(Sprites::Find("icons/coin"), asset);

    int made = 0;
    Sprites::Register("icons/coin.png", [&] {
        ++made;
        return Sprite::FromTexture(Texture::White());
    });
    EXPECT_TRUE(Sprites::Exists("icons/coin.png"));
    EXPECT_FALSE(Sprites::Exists("icons/nothing.png"));
    // Neither registering nor asking whether it exists runs the maker. The first Find does, and
    // the second must not run it again.
    EXPECT_EQ(made, 0);
    EXPECT_NE(Sprites::Find("icons/coin.png"), asset);
    Sprites::Find("icons/coin.png");
    EXPECT_EQ(made, 1);
}

TEST_F(SpriteTest, LoadsAnswerLaterInOrderDespiteAFaultyReceiver) {
    std::vector<bool> found;
    const auto note = [&](Shared<Sprite> sprite) { found.push_back(static_cast<bool>(sprite)); };
    Sprites::LoadAsync("icons/nothing.png", note);
    // Nothing is found here, so this receiver uses an empty sprite and causes a fault. The one
    // queued after it must still get its answer.
    Sprites::LoadAsync("icons/nothing.png", [](Shared<Sprite> sprite) { sprite->name.clear(); });
    Sprites::LoadAsync("icons/coin.png", note);
    EXPECT_TRUE(found.empty());
    Step();
    EXPECT_EQ(found, (std::vector{false, true}));
    EXPECT_EQ(TakeFaults(), 1);
}
