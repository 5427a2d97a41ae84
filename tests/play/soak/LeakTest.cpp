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
    double heapBytes = 0;
    int HeapKb() const { return static_cast<int>(heapBytes / 1024); }
};

int CountTree(const Object& object) {
    int count = 1;
    for (const Object* child : object.Children()) count += CountTree(*child);
    return count;
}

class LeakTest : public LevelTest {
protected:
    enum class Ending { Win, Loss, Quit, Count };

    // Every visit plays this chapter, counted from 0.
    static constexpr int kChapter = 3;

    LeakTest() { WriteAdvancedSave(*game, 1); }

    // A win moves the save on to the next chapter, which has a record of its own and may bring a bigger wave for the
    // pools to fit. Both grow with progress, not with visits, so every visit goes back to the same chapter.
    static void BackToChapter() { Data().SaveLevel(kChapter); }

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
            BackToChapter();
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
                .heapBytes = static_cast<double>(mallinfo2().uordblks)};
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
    EXPECT_LE(now.HeapKb(), before.HeapKb() + poolGrowth * kKbPerObject + kFirstUseKb);
}

// The heap after a visit, and what the pools held then.
struct HeapPoint {
    double visit = 0;
    double pooled = 0;
    double bytes = 0;
};

// The rise a visit of the least-squares plane bytes = a + b visit + c pooled. A pool keeps the most objects that it
// ever had to lend at once, so an unlucky crowd late in the run raises the heap for good; this is the rise left without
// it.
double RiseAVisit(const std::vector<HeapPoint>& points) {
    // Centred sums, so that the constant drops out.
    double visit = 0, pooled = 0, bytes = 0;
    for (const HeapPoint& point : points) {
        visit += point.visit;
        pooled += point.pooled;
        bytes += point.bytes;
    }
    const auto n = static_cast<double>(points.size());
    double vv = 0, vp = 0, pp = 0, vb = 0, pb = 0;
    for (const HeapPoint& point : points) {
        const double v = point.visit - visit / n, p = point.pooled - pooled / n, b = point.bytes - bytes / n;
        vv += v * v;
        vp += v * p;
        pp += p * p;
        vb += v * b;
        pb += p * b;
    }
    const double determinant = vv * pp - vp * vp;
    // Pools that never changed leave a plain line.
    if (pp == 0) return vv == 0 ? 0 : vb / vv;
    return determinant == 0 ? 0 : (vb * pp - pb * vp) / determinant;
}

TEST(LeakTestLine, RiseAVisitLeavesOutWhatThePoolsHold) {
    // 3 bytes a visit, and 100 for each pooled object.
    EXPECT_NEAR(RiseAVisit({{5, 10, 1015}, {6, 10, 1018}, {7, 12, 1221}, {8, 12, 1224}}), 3, 1e-9);
    // Pools that stay put: a plain line, through points that scatter.
    EXPECT_NEAR(RiseAVisit({{1, 4, 10}, {2, 4, 14}, {3, 4, 10}, {4, 4, 14}}), 0.8, 1e-9);
    EXPECT_EQ(RiseAVisit({{5, 10, 100}}), 0);
}

TEST_F(LeakTest, NothingPilesUpFromOneVisitToTheMenuToTheNext) {
    // By then most of what is made at first use has been made.
    constexpr int kSettledLevel = 5;
    // What the heap may gain a visit, on a line through every visit from the settled one on, the pools' growth aside.
    // A short run says too little.
    constexpr double kMostBytesPerVisit = 64;
    constexpr int kFewestVisitsForALine = 100;
    OpenMenu(kChapter);
    playtest::Monkey monkey(*game, 1);
    Census settled;
    std::vector<HeapPoint> heap;
    for (int level = 1; level <= QuickOrLong(9, 150); ++level) {
        SCOPED_TRACE(level);
        Go("Play");
        BuildEverywhere();
        PlayCarelessly(monkey, static_cast<float>(QuickOrLong(20, 60)));
        EndLevel(static_cast<Ending>(level % static_cast<int>(Ending::Count)));
        BackToChapter();

        const Census now = TakeCensus();
        fmt::print("level={} objects={} pooled={} handlers={} tweens={} routines={} heap_kb={}\n", level, now.objects,
                   now.pooled, now.handlers, now.tweens, now.routines, now.HeapKb());
        if (level == kSettledLevel) settled = now;
        if (level > kSettledLevel) ExpectLevel(now, settled);
        if (level >= kSettledLevel) heap.push_back({double(level), double(now.pooled), now.heapBytes});
    }
    const double rise = RiseAVisit(heap);
    std::vector<HeapPoint> unpooled = heap;
    for (HeapPoint& point : unpooled) point.pooled = 0;
    fmt::print("heap_bytes_per_visit={:.1f} with_pools={:.1f} visits={}\n", rise, RiseAVisit(unpooled), heap.size());
    if (heap.size() >= kFewestVisitsForALine && settled.heapBytes > 0) {
        EXPECT_LT(rise, kMostBytesPerVisit);
    }
}

}  // namespace
