#include <malloc.h>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "combat/BaseDamageableEntity.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "framework/pools/PoolManager.h"
#include "framework/tween/Tween.h"
#include "playtest/AdvancedSave.h"
#include "playtest/Monkey.h"
#include "support/LevelTest.h"
#include "support/Soak.h"

using namespace engine;

namespace {

// What is alive at a visit to the menu. Only `pooled` counts the objects in pools.
struct Census {
    int objects = 0;
    int pooled = 0;
    int handlers = 0;
    int tweens = 0;
    int routines = 0;
    // 0 under the sanitizers, which look for lost memory themselves.
    int heapKb = 0;
};

int CountTree(const Object& object) {
    int count = 1;
    for (const Object* child : object.Children()) count += CountTree(*child);
    return count;
}

class LeakTest : public LevelTest {
protected:
    enum class Ending { Win, Loss, Quit, Count };

    LeakTest() { WriteAdvancedSave(*game, 1); }

    static bool InLevel() {
        const GameState state = *UIManager::gameState;
        return state == GameState::GAME || state == GameState::MENUGAME || state == GameState::MENUPAUSE;
    }

    // Puts a different choice of buildings on every slot each time.
    static void BuildEverywhere() {
        for (const auto& slot : BuildingManager::Instance()->allBuildingSlots) {
            auto fitting = Data().GetUnlockedBuildings();
            std::erase_if(fitting, [&](const auto& kind) { return kind->Type != slot->SlotType(); });
            slot->BuildTower(Random::Pick(fitting));
        }
    }

    void PlayCarelessly(playtest::Monkey& monkey, float seconds) {
        for (const double end = game->SecondsPlayed() + seconds; game->SecondsPlayed() < end && InLevel();) {
            if (*UIManager::gameState == GameState::MENUPAUSE) {
                UIManager::instance()->SetResume();
            } else {
                monkey.Play(playtest::Driver::kFrame);
            }
        }
    }

    void EndLevel(Ending ending) {
        while (InLevel()) {
            if (*UIManager::gameState == GameState::MENUGAME) {
                game->Wait(kScreenChange);
                Go("SkillCard0");
            } else if (ending == Ending::Quit) {
                UIManager::instance()->SetMenuPause();
                game->Wait(kScreenChange);
                return Go("Home");
            } else if (!UIManager::IsGame()) {
                UIManager::instance()->SetResume();
            } else {
                Level().OnFightButtonClicked();
                ending == Ending::Win ? KillEnemies() : Level().baseDamageableEntity->Die();
                game->Wait(0.5f);
            }
        }
        game->Wait(3);
        UIManager::instance()->SetMenu();
        game->Wait(kScreenChange);
    }

    // The screens keep the tiles of the last result, and the menu has a battle of its own. Ending three empty levels
    // with loaded dice leaves those alike at every visit, so that the counts can be compared exactly.
    Census TakeCensus() {
        const auto chapters = Level().levelConfigSO;
        const RandomStream dice = Random::Stream();
        const HandlerId loading = game->afterFrame.Add(nullptr, [] { Random::Seed(1); });
        for (const Ending ending : {Ending::Win, Ending::Loss, Ending::Quit}) {
            Play(Waves(1));
            EndLevel(ending);
        }
        game->Wait(5);
        Level().levelConfigSO = chapters;
        game->afterFrame.Remove(loading);
        Random::Stream() = dice;
        decltype(log.lines)().swap(log.lines);

        const int pooled = CountTree(*Corvex::PoolManager::ObjectsContainer());
        return {.objects = World::Get().ObjectCount() - pooled,
                .pooled = pooled,
                .handlers = EventBase::TotalHandlerCount(),
                .tweens = Tweens::ActiveCount() + Corvex::QuarnTween::Tween::CaseCount(),
                .routines = Routines::RunningCount(),
                .heapKb = static_cast<int>(mallinfo2().uordblks / 1024)};
    }
};

// A pooled unit brings its own handlers and memory. An event also keeps the handlers of destroyed owners until its next
// one is added, so the buildings of the last level leave a few behind.
void ExpectLevel(const Census& now, const Census& before) {
    constexpr int kObjectsPerHandler = 4;
    constexpr int kUnsweptHandlers = 12;
    constexpr int kKbPerObject = 2;
    // For the meshes of what had not been seen before, and the results of new chapters.
    constexpr int kFirstUseKb = 512;
    // What the menu animates depends on the progress that it shows.
    constexpr int kMenuAnimations = 3;
    const int poolGrowth = now.pooled - before.pooled;
    EXPECT_EQ(now.objects, before.objects);
    EXPECT_LE(now.tweens, before.tweens + kMenuAnimations);
    EXPECT_LE(now.routines, before.routines + kMenuAnimations);
    EXPECT_LE(now.handlers, before.handlers + poolGrowth / kObjectsPerHandler + kUnsweptHandlers);
    EXPECT_LE(now.heapKb, before.heapKb + poolGrowth * kKbPerObject + kFirstUseKb);
}

TEST_F(LeakTest, NothingPilesUpFromOneVisitToTheMenuToTheNext) {
    // By then most of what is made at first use has been made.
    constexpr int kSettledLevel = 5;
    OpenMenu(3);
    playtest::Monkey monkey(*game, 1);
    Census settled;
    for (int level = 1; level <= QuickOrLong(9, 30); ++level) {
        SCOPED_TRACE(level);
        Go("Play");
        BuildEverywhere();
        PlayCarelessly(monkey, static_cast<float>(QuickOrLong(20, 60)));
        EndLevel(static_cast<Ending>(level % static_cast<int>(Ending::Count)));

        const Census now = TakeCensus();
        fmt::print("level={} objects={} pooled={} handlers={} tweens={} routines={} heap_kb={}\n", level, now.objects,
                   now.pooled, now.handlers, now.tweens, now.routines, now.heapKb);
        if (level == kSettledLevel) settled = now;
        if (level > kSettledLevel) ExpectLevel(now, settled);
    }
}

}  // namespace
