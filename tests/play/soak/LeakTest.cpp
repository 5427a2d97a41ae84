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
#include "run/timed/UIGuide.h"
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
                CloseGuide();
                UIManager::instance()->SetResume();
            } else {
                monkey.Play(playtest::Driver::kFrame);
            }
        }
    }

    // The monkey may open the guide from the pause screen, and a player closes it before going on. Left open, it
    // stays in front of the menu.
    static void CloseGuide() {
        for (const Ref<UIGuide>& page : UIGuideManager::Instance()->uIGuides) {
            if (page->guidePanel->IsActive()) page->CloseGuide();
        }
    }

    void EndLevel(Ending ending) {
        CloseGuide();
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

// The heap after a visit, and how many objects the pools held then.
struct HeapPoint {
    double visit = 0;
    double bytes = 0;
    double pooled = 0;
};

// What the heap gains a visit beyond what the pools hold: the slope along the visits of the least-squares plane
// through the heap over the visits and the pooled objects. The run itself thus tells what a pooled object costs, with
// its particles' room and the world's lists that grow with it. While the pools keep their size it is the slope of the
// best line.
double RiseAVisit(const std::vector<HeapPoint>& points) {
    if (points.empty()) return 0;
    HeapPoint mean;
    for (const HeapPoint& point : points) {
        mean.visit += point.visit;
        mean.bytes += point.bytes;
        mean.pooled += point.pooled;
    }
    const auto n = static_cast<double>(points.size());
    mean = {mean.visit / n, mean.bytes / n, mean.pooled / n};
    double vv = 0, vp = 0, pp = 0, vb = 0, pb = 0;
    for (const HeapPoint& point : points) {
        const double v = point.visit - mean.visit, p = point.pooled - mean.pooled, b = point.bytes - mean.bytes;
        vv += v * v;
        vp += v * p;
        pp += p * p;
        vb += v * b;
        pb += p * b;
    }
    const double determinant = vv * pp - vp * vp;
    // Pools that grew in step with the visits cannot be told apart from them, and the whole rise then counts.
    if (pp == 0 || determinant <= 1e-9 * vv * pp) return vv == 0 ? 0 : vb / vv;
    return (vb * pp - vp * pb) / determinant;
}

TEST(LeakTestLine, RiseAVisitIsTheSlopeBeyondThePools) {
    struct Case {
        std::vector<HeapPoint> points;
        double rise;
    };
    const Case cases[] = {
        {{{5, 1015}, {6, 1018}, {7, 1021}, {8, 1024}}, 3},
        // Scatter about a level heap.
        {{{1, 10}, {2, 14}, {3, 10}, {4, 14}}, 0.8},
        // One step up in the middle of the run counts as a rise spread over all of it.
        {{{1, 0}, {2, 0}, {3, 100}, {4, 100}}, 40},
        {{{5, 100}}, 0},
        // The same step, when the pools grew by two objects there, is what those objects cost.
        {{{1, 0, 10}, {2, 0, 10}, {3, 100, 12}, {4, 100, 12}}, 0},
        // A rise of 3 a visit beside pools that grew twice, at 50 an object.
        {{{1, 0, 0}, {2, 3, 0}, {3, 56, 1}, {4, 59, 1}, {5, 62, 1}, {6, 165, 3}}, 3},
        // Pools that grew with every visit hide nothing.
        {{{1, 0, 1}, {2, 10, 2}, {3, 20, 3}}, 10},
    };
    for (const Case& c : cases) EXPECT_NEAR(RiseAVisit(c.points), c.rise, 1e-9);
}

TEST_F(LeakTest, NothingPilesUpFromOneVisitToTheMenuToTheNext) {
    // By then most of what is made at first use has been made.
    constexpr int kSettledLevel = 5;
    // What the heap beyond the pools may gain a visit, measured after every visit from the settled one on. A short run
    // says too little.
    constexpr double kMostBytesPerVisit = 64;
    constexpr int kFewestVisitsForALine = 100;
    OpenMenu(kChapter);
    playtest::Monkey monkey(*game, 1);
    Census settled;
    Census last;
    const int visits = QuickOrLong(9, 150);
    std::vector<HeapPoint> heap;
    std::vector<HeapPoint> heapWithPools;
    // Room for every point at once, so that the record does not raise the heap that it measures.
    heap.reserve(visits);
    heapWithPools.reserve(visits);
    for (int level = 1; level <= visits; ++level) {
        SCOPED_TRACE(level);
        Go("Play");
        BuildEverywhere();
        PlayCarelessly(monkey, static_cast<float>(QuickOrLong(20, 60)));
        EndLevel(static_cast<Ending>(level % static_cast<int>(Ending::Count)));
        BackToChapter();

        const Census now = last = TakeCensus();
        fmt::print("level={} objects={} pooled={} handlers={} tweens={} routines={} heap_kb={}\n", level, now.objects,
                   now.pooled, now.handlers, now.tweens, now.routines, now.HeapKb());
        if (level == kSettledLevel) settled = now;
        if (level > kSettledLevel) ExpectLevel(now, settled);
        if (level >= kSettledLevel) {
            heap.push_back({double(level), now.heapBytes, double(now.pooled)});
            heapWithPools.push_back({double(level), now.heapBytes});
        }
    }
    const double rise = RiseAVisit(heap);
    fmt::print("heap_bytes_per_visit={:.1f} with_pools={:.1f} visits={} pooled={}..{}\n", rise,
               RiseAVisit(heapWithPools), heap.size(), settled.pooled, last.pooled);
    if (heap.size() >= kFewestVisitsForALine && settled.heapBytes > 0) {
        EXPECT_LT(rise, kMostBytesPerVisit);
    }
}

}  // namespace
