#include <sys/resource.h>

#include <csignal>

#include "support/LevelTest.h"

using engine::Store;

namespace {

// While one lives, every write that would make a file larger is refused, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // Settling after a write empties the file of recent writes, so that the next write must make it larger.
        Store::SetString("Progress", "");
        Store::Save();
        Store::Settle();
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &roomy);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit roomy{};
    void (*previousHandler)(int) = nullptr;
};

class SaveTroubleTest : public LevelTest {
protected:
    static constexpr const char* kNotice = "Your progress is not being saved: the disk is full";
    // Longer than the notice stays.
    static constexpr float kNoticeGone = 8;
};

// The game goes on, and keeps what it has not saved; the player is told once the disk has refused for a few seconds,
// and again when it refuses anew after it has had room.
TEST_F(SaveTroubleTest, APlayerWhoseProgressIsNotSavedIsToldAndItIsSavedOnceThereIsRoom) {
    OpenMenu();
    for (const char* progress : {"first", "second"}) {
        SCOPED_TRACE(progress);
        {
            const FullDisk full;
            Store::SetString("Progress", progress);
            game->Wait(1);
            EXPECT_TRUE(log.Has("Cannot save the game: the disk is full"));
            EXPECT_FALSE(game->Sees(kNotice));
            game->Wait(static_cast<float>(Store::kTroubleSeconds));
            EXPECT_TRUE(game->Sees(kNotice));
            Go("Play");
            EXPECT_TRUE(UIManager::IsGame());
            game->Wait(1);
            Go("Pause");
            Go("Home");
        }
        game->Wait(1);
        EXPECT_TRUE(log.Has("The game is saved again."));
        log.lines.clear();
        game->Wait(kNoticeGone);
        EXPECT_FALSE(game->Sees(kNotice));
    }
    game->Relaunch();
    EXPECT_EQ(Store::GetString("Progress"), "second");
}

}  // namespace
