/*
 * Checks how damage, healing and death change the health of buildings, the avatar and zombies, and
 * how the bars bound to them follow. Buildings and the avatar drive a HealthBarUI, while a zombie
 * drives a HealthbarBehaviour that is wired up by hand from a world bar. Bars have to be assigned
 * before the first hit that they are to show, and time is stepped where a bar fades or a hit is
 * held off.
 */
#include "ArenaTest.h"
#include "combat/HealthbarBehaviour.h"
#include "combat/PlayerHeroEntity.h"
#include "content/kit/Kit.h"
#include "content/prefabs/HealthBar.h"

using namespace engine;

namespace {

using HealthTest = ArenaTest;

TEST_F(HealthTest, TheArmourFactorAppliesOnlyWhereSkillsDo) {
    game->extraArmor = 0.2f;
    TowerEntity& tower = Structure(Tags::Tower, kZero);
    // With the flag set, the damage of 10 is scaled by 1.2 to 12 and leaves 88. Initialize refills
    // the health for the second round.
    for (const auto& [isSkill, left] : {std::pair{true, 88.0f}, {false, 90.0f}}) {
        tower.Initialize(100, isSkill);
        tower.TakeDamage(10);
        EXPECT_FLOAT_EQ(tower.CurrentHealth(), left);
    }
}

TEST_F(HealthTest, ABuildingSmokesWhenLowAndFallsOnce) {
    const Ref tower = Structure(Tags::Tower, {3, 0, 0});
    tower->fireSmokePrefab = {"Smoke", [](Object& root) { root.SetTag("Smoke"); }};
    tower->wreckPrefab = {"Wreck", [](Object& root) { root.SetTag("Wreck"); }};
    int deaths = 0;
    tower->onDeath.Add(nullptr, [&] { ++deaths; });
    Step();

    // Health goes to 61, 60 and 59: smoke starts at 60, and a further hit below that adds another.
    for (const auto& [damage, smokes] : {std::pair{39.0f, 0}, {1.0f, 1}, {1.0f, 2}}) {
        tower->TakeDamage(damage);
        EXPECT_EQ(FindAllWithTag("Smoke").Count(), smokes);
    }
    tower->TakeDamage(500);
    // The second fatal hit comes before the next step, and must not count another death or leave
    // another wreck.
    tower->TakeDamage(500);
    Step();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(tower);
    ASSERT_EQ(FindAllWithTag("Wreck").Count(), 1);
    EXPECT_EQ(FindWithTag("Wreck")->Position(), Vec3(3, 0, 0));
}

TEST_F(HealthTest, ABuildingsBarShowsFromTheFirstHitUntilItIsHealed) {
    TowerEntity& tower = Structure(Tags::Tower, kZero);
    HealthBarUI& bar = content::AddHealthBar(tower.Owner());
    bar.highHealthColor = Colors::Green;
    bar.lowHealthColor = Colors::Red;
    tower.healthBarUI = bar;
    const CanvasGroup& group = *bar.Owner().Get<CanvasGroup>();
    Step();
    EXPECT_EQ(group.alpha, 0);

    tower.TakeDamage(70);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_FLOAT_EQ(bar.healthSlider->Value(), 0.3f);
    EXPECT_EQ(bar.fillImage->color, Colors::Green);
    // The bar is still fully green at 0.3 and blends towards red below that, so 0.15 is halfway
    // and gives a red of 0.5.
    tower.TakeDamage(15);
    EXPECT_NEAR(bar.fillImage->color.r, 0.5f, 1e-4f);

    tower.HealAll();
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(bar.healthSlider->Value(), 1);
}

TEST_F(HealthTest, TheAvatarTakesOneHitEachHalfSecondAndHealsNoFurtherThanFull) {
    auto& hero = Object::Create("Hero").Add<PlayerHeroEntity>();
    hero.healthBarUI = content::AddHealthBar(hero.Owner(), {.alwaysShown = true, .hasNumber = true});
    Step();
    // The hits come at 0, 0.3 and 0.6 s, so the middle one is ignored. Two hits of 10.4 take 100
    // to 79.2, which is shown rounded up.
    for (int i = 0; i < 3; ++i) {
        hero.TakeDamage(10.4f);
        Wait(0.3f);
    }
    EXPECT_EQ(hero.healthBarUI->healthText->Text(), "80");
    hero.AddHealth(50);
    EXPECT_TRUE(hero.IsFullHealth());
}

TEST_F(HealthTest, AZombiesBarStaysHiddenUntilBoundThenShowsForAWhileAfterEachHit) {
    auto& zombie = Dummy(kZero);
    const auto widget = content::AddWorldBar(zombie, "Bar", kZero, {100, 30}, {.text = "0", .trail = Colors::White});
    auto& bar = zombie.Owner().Add<HealthbarBehaviour>();
    bar.healthBarTransform = widget.canvas.Owner();
    bar.healthBarCanvasGroup = widget.group;
    bar.healthFillImage = widget.bar.fill;
    bar.maskFillImage = widget.bar.trail;
    bar.healthText = widget.bar.label;
    bar.shieldImage = widget.canvas.Owner().AddChild("Shield").Add<Image>();
    bar.hideDelay = 1;
    bar.fadeOutDuration = 0.2f;
    zombie.healthbarBehaviour = bar;
    zombie.Initialise();
    // This hit lowers the health to 75 although the bar is not bound yet, which is why the trail
    // below starts from 0.75.
    Hit(zombie, 25);
    EXPECT_FALSE(bar.healthBarTransform->IsActive());

    zombie.InitializeHealthBar();
    Hit(zombie, 25);
    EXPECT_EQ(widget.bar.fill.fillAmount, 0.5f);
    EXPECT_EQ(widget.bar.trail->fillAmount, 0.75f);
    Wait(0.5f);
    EXPECT_EQ(widget.bar.trail->fillAmount, 0.5f);
    EXPECT_EQ(widget.group.alpha, 1);
    // By now 1.5 s have passed since the hit, more than the delay of 1 s and the fade of 0.2 s
    // together.
    Wait(1);
    EXPECT_EQ(widget.group.alpha, 0);
}

}  // namespace
