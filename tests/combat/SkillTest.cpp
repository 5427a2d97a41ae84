/*
 * Checks skills from their numbers up to the cards on screen, and the player's stats that they
 * feed. The first tests evaluate effects alone; the others launch the game past its tutorial and
 * reach the managers through their shared instances. Tests that need a known choice of skills
 * replace the configured database before the pick opens or cards are drawn. Learning a skill
 * changes a stat in the game manager, which is then compared with the text or level shown.
 * Animations and closing menus take game time, hence the waits between taps and checks.
 */
#include <set>

#include "combat/heroes/CharacterBehaviour.h"
#include "combat/skills/MenuGame.h"
#include "combat/skills/SkillCardUI.h"
#include "combat/skills/SkillEffect.h"
#include "combat/skills/SkillManager.h"
#include "data/tables/GameConfig.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "run/GameManager.h"
#include "support/CardsTest.h"

using namespace engine;
using namespace Corvex;

namespace {

// The value is the curve at the level times the scale, rounded to two decimals with ties going to
// the even digit: 0.125 gives 0.12, 0.135 gives 0.14 and 0.025 gives 0.02.
TEST(SkillEffectTest, ValuesRoundHalfToEvenAtTwoDecimals) {
    const struct {
        float curve, scale, value;
    } cases[] = {{1.5f, 0.1f, 0.15f}, {1.25f, 0.1f, 0.12f}, {1.35f, 0.1f, 0.14f}, {0.5f, 0.05f, 0.02f}};
    for (const auto& row : cases) {
        PassiveSkillEffect effect;
        effect.ScalingFunction = Curve::Constant(row.curve);
        effect.value = row.scale;
        EXPECT_FLOAT_EQ(effect.GetEffectValue(1), row.value);
    }
}

TEST(SkillEffectTest, ASpecialDescriptionReplacesOnlyItsLevel) {
    PassiveSkillEffect effect;
    // The curve returns the level itself, so level 2 gives 2 * 0.15 = 0.3. The percentage format
    // multiplies that by 100 for the text.
    effect.ScalingFunction = {{0, 0}, {10, 10}};
    effect.value = 0.15f;
    effect.description = "+{0}%";
    effect.specialDescriptions = {{3, "Third"}};
    EXPECT_EQ(effect.GetEffectValueString(2), "+0.3%");
    effect.isPercentageFormat = true;
    EXPECT_EQ(effect.GetEffectValueString(2), "+30%");
    EXPECT_EQ(effect.GetEffectValueString(3), "Third");
}

class SkillTest : public CardsTest {
protected:
    SkillTest() { LaunchPastTutorial(); }

    static SkillManager& Skills() { return *SkillManager::Instance(); }
    static MenuGame& Pick() { return *UIManager::instance()->MenuGameCtr; }
    // With a single skill in the database the pick shows a single card, which makes the first
    // card's stars and the result of a tap predictable.
    static void OfferOnlySwift() {
        Data().skillPassiveDatabaseConfig =
            MakeShared<SkillDatabase>(SkillList{Skills().database->GetSkill("skill_swift")});
    }
    void OpenPick() {
        UIManager::instance()->SetMenuGame();
        game->Wait(0.2f);
    }
    static int StarsShown() {
        const auto& stars = Pick().skillCardUIs[0]->starImages;
        return stars.Where([](const Ref<Image>& star) { return star->Owner().IsActive(); }).Count();
    }
};

TEST_F(SkillTest, EveryShippedSkillHasAnIconAndDoesWhatItsCardSays) {
    std::set<StatType> stats;
    for (const Shared<SkillData>& skill : Skills().database->GetAllSkills()) {
        EXPECT_TRUE(Sprites::Exists("icons/" + skill->Id + ".png")) << skill->Id;
        const auto effect = skill->effects.front().As<PassiveSkillEffect>();
        stats.insert(effect->statType);
        for (int level = 1; level <= 20; ++level) {
            // Each call raises the skill by one level, which keeps the stat in step with the level
            // whose text is read below.
            Skills().LearnSkill(skill->Id);
            const float factor = GameManager::Instance()->GetStatValue(effect->statType);
            const std::string text = effect->GetEffectValueString(level);
            // The text must hold the stat as a signed whole percentage after a space, so a factor
            // of 0.3 needs " +30%".
            EXPECT_NE(text.find(fmt::format(" {:+.0f}%", factor * 100)), std::string::npos) << text;
            // Armor is the one stat here that goes down, and it must stay above -1 even at level
            // 20.
            EXPECT_EQ(factor < 0, effect->statType == StatType::ExtraArmor);
            EXPECT_GT(factor, -1);
        }
    }
    EXPECT_EQ(stats.size(), 9u);
    EXPECT_FALSE(stats.contains(StatType::ExtraLoot));
}

TEST_F(SkillTest, TheDrawIsThreeDifferentUnlockedSkills) {
    SkillList skills;
    // Two skills open at chapter 0, one at chapter 1 and two at chapter 2. That leaves 2, 3 and 5
    // to draw from, and the last is cut to three although ten are asked for.
    for (const int chapter : {0, 2, 0, 1, 2}) skills.Add(Share(SkillData{.IndexLevelUnlock = chapter}));
    Data().skillPassiveDatabaseConfig = MakeShared<SkillDatabase>(skills);
    for (const auto& [chapter, offered] : {std::pair{0, 2u}, {1, 3u}, {2, 3u}}) {
        Data().SaveLevel(chapter);
        for (int draw = 0; draw < 20; ++draw) {
            std::set<int> drawn;
            for (const Shared<SkillData>& skill : Skills().GetRandomSkills(10)) {
                EXPECT_LE(skill->IndexLevelUnlock, chapter);
                // Indexes go into a set, so a skill drawn twice would make it smaller than the
                // number offered.
                drawn.insert(skills.IndexOf(skill));
            }
            EXPECT_EQ(drawn.size(), offered);
        }
    }
}

TEST_F(SkillTest, PickingASkillAgainRaisesItsLevelAndItsStars) {
    OfferOnlySwift();
    for (int learned = 0; learned <= 6; ++learned) {
        SCOPED_TRACE(learned);
        OpenPick();
        EXPECT_FALSE(game->Find("SkillCard1"));
        EXPECT_EQ(Pick().skillCardUIs[0]->evoStarImage->Owner().IsActive(), learned == 6);
        // The star about to be earned is lit at first and dark half a second later: with 2
        // learned, 3 stars show and then 2. With 5 learned there is no further star to light, and
        // with 6 the evolution star replaces them.
        EXPECT_EQ(StarsShown(), learned == 6 ? 0 : std::min(learned + 1, 5));
        game->Wait(0.5f);
        EXPECT_EQ(StarsShown(), learned == 6 ? 0 : learned);
        game->Tap("SkillCard0");
        game->Wait(0.3f);
        EXPECT_FALSE(GameManager::IsPaused());
    }
    EXPECT_EQ(Pick().SelectedSkills().Count(), 1);
    ASSERT_EQ(Skills().GetSkills().Count(), 1);
    // Seven picks of one skill make one entry at level 7, not seven entries.
    EXPECT_EQ(Skills().GetSkills()[0]->level, 7);
    EXPECT_FLOAT_EQ(GameManager::Instance()->swift, 0.72f);

    // Going back to the menu and playing again starts a new run, which must drop the picks, the
    // learned skills and the stat they raised.
    UIManager::instance()->SetMenu();
    game->Wait(1);
    game->Tap("Play");
    EXPECT_TRUE(Pick().SelectedSkills().empty());
    EXPECT_TRUE(Skills().GetSkills().empty());
    EXPECT_EQ(GameManager::Instance()->swift, 0);
}

TEST_F(SkillTest, OneOpeningGivesOnePick) {
    OpenPick();
    // The clicks are raised directly, with no time between them, so they arrive before the menu
    // can close. Level 1 shows that the third, on the first card again, was ignored too.
    for (const int card : {0, 1, 0}) Pick().skillCardUIs[card]->cardButton->onClick.Raise();
    game->Wait(1);
    ASSERT_EQ(Skills().GetSkills().Count(), 1);
    EXPECT_EQ(Skills().GetSkills()[0]->level, 1);
}

TEST_F(SkillTest, APickThatEndsAfterTheLevelLeavesTheResultOpen) {
    OpenPick();
    game->Tap("SkillCard0");
    // The level ends while the tapped pick is still closing. The wait lets that closing finish,
    // and it must not hide the result screen.
    UIManager::instance()->SetLevelComplete(3);
    game->Wait(1);
    EXPECT_TRUE(UIManager::IsLevelComplete());
    EXPECT_TRUE(Pick().SelectedSkills().empty());
}

TEST_F(SkillTest, AHeroSkillTakesItsElementAndIdFromItsHero) {
    const auto summon = MakeShared<HeroSummonSkillEffect>();
    summon->heroeType = HeroeType::FireMage;
    summon->heroDescriptions = {{1, "Summons a mage"}};
    const auto table = MakeShared<SkillDatabase>(
        SkillList{Share(SkillData{.effects = {summon}, .abilityType = AbilityType::Hero, .chapterIndexRepair = 2})});
    Data().skillPassiveDatabaseConfig = table;

    const SkillCardData card = Skills().GetAvailableSkillCards().front();
    EXPECT_EQ(card.elementType, ElementType::Fire);
    EXPECT_EQ(card.description, "Summons a mage");
    EXPECT_TRUE(table->GetUnlockedHeroIds(2).empty());
    EXPECT_EQ(table->GetUnlockedHeroIds(3).front(),
              PlayerController::Instance()->GetCharacter(HeroeType::FireMage)->Id());
}

using PlayerStatsTest = SkillTest;

TEST_F(PlayerStatsTest, EachGainBringsAtMostOneLevel) {
    GameManager::Instance()->gameConfig->baseExperience = 600;
    int picks = 0;
    const HandlerId counter = UIManager::onMenuGameSet.Add(nullptr, [&] { ++picks; });
    const struct {
        double gain;
        int picks;
        double left;
    } steps[] = {{250, 0, 250}, {250, 0, 500}, {250, 1, 150}, {1150, 2, 700}, {0, 3, 100}};
    for (const auto& step : steps) {
        Stats().AddExperience(step.gain);
        EXPECT_EQ(picks, step.picks);
        EXPECT_EQ(Stats().Level(), 1 + step.picks);
        EXPECT_EQ(Stats().CurrentExperience(), step.left);
    }
    // The handler writes to a local variable, so it has to go before the test returns.
    UIManager::onMenuGameSet.Remove(counter);
    // A spend beyond what is left is refused and takes nothing, or the next one could not succeed.
    EXPECT_FALSE(Stats().SpendExperience(101));
    EXPECT_TRUE(Stats().SpendExperience(100));
}

TEST_F(PlayerStatsTest, HealthIsReducedRegeneratedAndLost) {
    PlayerController::Instance()->baseStatsData = {};
    PlayerController::Instance()->Initialise();
    Stats().UpdateStat(StatType::DamageReduction, 0.25f);
    Stats().UpdateStat(StatType::HealthRegeneration, 0.2f);
    // A quarter is held back, so 40 costs 30. Regeneration gives 20 after five seconds, and the
    // next 20 is cut off at the maximum of 100.
    Stats().TakeDamage(40);
    EXPECT_FLOAT_EQ(Stats().CurrentHealth(), 70);
    game->Wait(5.1f);
    EXPECT_FLOAT_EQ(Stats().CurrentHealth(), 90);
    game->Wait(5);
    EXPECT_FLOAT_EQ(Stats().CurrentHealth(), 100);
    // Raising the maximum by half lifts the current health along with it, from 100 to 150.
    Stats().UpdateStat(StatType::MaxHealth, 0.5f);
    EXPECT_FLOAT_EQ(Stats().CurrentHealth(), 150);

    EXPECT_FALSE(UIManager::IsGameover());
    Stats().TakeDamage(1000);
    EXPECT_EQ(Stats().CurrentHealth(), 0);
    EXPECT_TRUE(UIManager::IsGameover());
}

TEST_F(PlayerStatsTest, AnElementsBonusReachesOnlyItsHeroes) {
    const auto fire = PlayerController::Instance()->SummonHero(HeroeType::FireMage, {}, Rarity::Common);
    const auto ice = PlayerController::Instance()->SummonHero(HeroeType::IceWitch, {}, Rarity::Common);
    // Both heroes already stand on the field, so the bonus has to reach those summoned earlier as
    // well.
    Stats().UpdateStat(StatType::IncreaseFireHeroATK, 0.25f);
    EXPECT_EQ(fire->Data()->AttackPower, 0.25f);
    EXPECT_EQ(ice->Data()->AttackPower, 0);
}

}  // namespace
