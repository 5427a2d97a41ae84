// A game is played once to learn what the save holds after every frame. Copies of it are then killed on the way, and
// each must leave the save of the frame before its death or of the one after: never anything in between.
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "data/DataManager.h"
#include "engine/store/Store.h"
#include "playtest/AdvancedSave.h"
#include "playtest/Monkey.h"
#include "run/GameManager.h"
#include "support/LevelTest.h"
#include "support/Soak.h"

using namespace engine;
using Clock = std::chrono::steady_clock;
using std::chrono::nanoseconds;

namespace {

using Save = std::map<std::string, std::string>;

Save CurrentSave() {
    Save save;
    for (const std::string& key : Store::Keys()) save[key] = *Store::Describe(key);
    return save;
}

// The kernel deals the blow, so it can land anywhere: in a purchase, or in the middle of a write.
void DieIn(nanoseconds delay) {
    sigevent blow{};
    blow.sigev_notify = SIGEV_SIGNAL;
    blow.sigev_signo = SIGKILL;
    timer_t timer;
    const itimerspec when{
        .it_value = {.tv_sec = delay.count() / std::nano::den, .tv_nsec = delay.count() % std::nano::den}};
    if (timer_create(CLOCK_MONOTONIC, &blow, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) _exit(1);
}

class KillTest : public LevelTest {
protected:
    struct Frame {
        Shared<const Save> save;
        nanoseconds length{0};
        bool showsWin = false;
    };

    ~KillTest() override { munmap(framesDone, sizeof *framesDone); }

    void Open(const std::filesystem::path& folder, int seed) {
        game.reset();
        game.emplace(playtest::Driver::Options{.seed = static_cast<std::uint64_t>(seed), .saveFolder = folder});
    }

    // Wins the furthest chapter, then shops and plays at random.
    void PlaySession(int seed) {
        game->WaitUntil([&] { return game->CanTouch("Play"); });
        game->Wait(kScreenChange);
        Play(Waves(1));
        ClearWave();
        game->Until("Victory!");
        playtest::Monkey monkey(*game, seed);
        monkey.Play(static_cast<float>(QuickOrLong(20, 60)));
        for (const char* tab : {"CardsTab", "EquipmentTab", "TalentsTab"}) {
            UIManager::instance()->SetMenu();
            game->Wait(kScreenChange);
            if (game->CanTouch(tab)) Go(tab);
            monkey.Play(static_cast<float>(QuickOrLong(5, 15)));
        }
    }

    std::vector<Frame> Rehearse(int seed) {
        const TemporaryFolder folder;
        Open(folder.Path(), seed);
        WriteAdvancedSave(*game, seed);
        std::vector<Frame> frames{{.save = Share<const Save>(CurrentSave())}};
        Clock::time_point start = Clock::now();
        game->afterFrame.Add(nullptr, [&] {
            Frame frame{
                .save = frames.back().save, .length = Clock::now() - start, .showsWin = UIManager::IsLevelComplete()};
            if (Save now = CurrentSave(); now != *frame.save) frame.save = Share<const Save>(std::move(now));
            frames.push_back(frame);
            start = Clock::now();
        });
        PlaySession(seed);
        game.reset();
        return frames;
    }

    // Plays the session in another process, which dies that long into the frame or soon after.
    void PlayAndDie(const std::filesystem::path& folder, int seed, int frame, nanoseconds delay) {
        game.reset();
        *framesDone = 0;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                Open(folder, seed);
                WriteAdvancedSave(*game, seed);
                game->afterFrame.Add(nullptr, [&] {
                    *framesDone = *framesDone + 1;
                    if (*framesDone == frame - 1) DieIn(delay);
                });
                PlaySession(seed);
                raise(SIGKILL);
            } catch (...) {
            }
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    }

    // Whatever costs coins is saved in the frame that they are paid in, and a win in the frame that shows it.
    void CheckWholeChanges(const Frame& before, const Frame& after) {
        const auto number = [](const Frame& frame, const std::string& key) { return std::stoi(frame.save->at(key)); };
        if (number(after, "COINS") < number(before, "COINS")) {
            ++purchases;
            Save goods = *after.save;
            goods["COINS"] = before.save->at("COINS");
            EXPECT_NE(goods, *before.save) << "coins were paid for nothing";
        }
        if (after.showsWin && !before.showsWin && std::exchange(firstWin, false)) {
            const int chapter = number(before, "Corvex_Level");
            EXPECT_EQ(number(after, "Corvex_Level"), chapter + 1);
            EXPECT_GT(number(after, "COINS"), number(before, "COINS"));
            EXPECT_TRUE(after.save->contains(fmt::format(DataManager::PROGRESS_VALUE_KEY, chapter)));
        }
    }

    // Shared with the children.
    int* framesDone =
        static_cast<int*>(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    int purchases = 0;
    bool firstWin = true;
};

TEST_F(KillTest, TheSaveIsThatOfAWholeFrame) {
    RandomStream dice;
    int kills = 0;
    int killsWhileSaving = 0;
    for (int seed = 1; seed <= QuickOrLong(1, 20); ++seed) {
        const std::vector<Frame> frames = Rehearse(seed);
        const int last = static_cast<int>(frames.size()) - 1;
        std::vector<int> saving;
        int win = 0;
        firstWin = true;
        for (int i = 2; i <= last; ++i) {
            if (frames[i].save != frames[i - 1].save) saving.push_back(i);
            if (frames[i].showsWin && win == 0) win = i;
            CheckWholeChanges(frames[i - 1], frames[i]);
        }
        ASSERT_GT(win, 0);

        for (int kill = 0; kill < QuickOrLong(6, 10); ++kill, ++kills) {
            // Few frames write anything, so most blows are aimed at those.
            const int frame = kill < 2        ? win
                              : kill % 3 == 2 ? dice.Range(2, last)
                                              : saving[dice.Range(0, static_cast<int>(saving.size()))];
            const nanoseconds delay(1 + std::llround(frames[frame].length.count() * dice.Value()));
            const TemporaryFolder folder;
            ASSERT_NO_FATAL_FAILURE(PlayAndDie(folder.Path(), seed, frame, delay));

            const Save& before = *frames[*framesDone].save;
            const Save& after = *frames[std::min(*framesDone + 1, last)].save;
            killsWhileSaving += before != after;
            Open(folder.Path(), seed);
            if (CurrentSave() != before) {
                EXPECT_EQ(CurrentSave(), after) << "seed " << seed << ", frame " << *framesDone + 1;
            }
            EXPECT_TRUE(game->WaitUntil([&] { return game->CanTouch("Play"); }, 10));
            game.reset();
        }
    }
    EXPECT_GT(purchases, 0);
    fmt::print("kills={} while_saving={} purchases={}\n", kills, killsWhileSaving, purchases);
}

}  // namespace
