/*
 * Checks that saved values keep their type and content across launches, and that kills, damage,
 * missing permissions and refused writes lose nothing already committed. A launch is an
 * Application on the fixture's temporary folder, and the static Store calls work on the one that
 * is alive. Tests therefore write in one scope and read in a later one, because a folder admits
 * one launch at a time. Where a process has to end abruptly or change its own rights or limits,
 * Spawn runs it as a child and Succeeds fetches its verdict; the parent then looks at the same
 * folder.
 */
#include "engine/store/Store.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/StartupError.h"
#include "engine/platform/Application.h"
#include "engine/store/SaveFile.h"
#include "engine/store/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reads the bytes unchanged. A missing file gives an empty string, just like an empty one, so
// callers who care must check that it exists.
std::string Content(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Overwrite(const fs::path& file, const std::string& content) {
    // The temporary stream empties the file first and closes it at the end of the statement, so
    // the next launch finds the full content.
    std::ofstream(file, std::ios::binary) << content;
}

// Runs `body` in a process of its own, which ends abruptly: nothing is closed or flushed.
pid_t Spawn(const std::function<bool()>& body) {
    // The child works on a copy of the parent's memory: only its exit status and its files come
    // back. Locals of the body are still destroyed if it returns, so a body that must not close
    // its Application calls _exit itself.
    const pid_t child = fork();
    if (child == 0) _exit(body() ? 0 : 1);
    return child;
}

bool Succeeds(pid_t child) {
    // Zero means a normal exit with code 0; death by a signal gives another value. Starting from
    // -1 makes a failed fork or wait count as failure.
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

class StoreTest : public testing::Test {
protected:
    Application Launch() const { return Application({.saveFolder = folder.Path()}); }

    void SaveCoins(int coins) const {
        const Application application = Launch();
        Store::SetInt("Coins", coins);
        // Makes the file much longer than 4096 bytes, which the damage test relies on when it cuts
        // and subtracts at that offset.
        Store::SetString("Filler", std::string(20000, 'x'));
    }

    int SavedCoins() const {
        const Application application = Launch();
        // -1 stands for nothing saved, as the tests store only positive amounts.
        return Store::GetInt("Coins", -1);
    }

    TemporaryFolder folder;
    // Both paths are built from the folder, so it has to be declared before them.
    const fs::path file = folder.Path() / SaveFile::kFileName;
    const fs::path backup = folder.Path() / SaveFile::kBackupName;
};

TEST_F(StoreTest, KeepsValuesAndTheirTypesAcrossLaunches) {
    // The length is given because the text contains a zero byte, at which it would otherwise end
    // after 24 of its 26 bytes.
    const std::string awkward("'); DROP TABLE store; --\0\xff", 26);
    {
        const Application application = Launch();
        Store::SetInt("int", -7);
        Store::SetFloat("whole float", 2.0f);
        Store::SetFloat("float", 0.1f);
        Store::SetString("digits", "12");
        Store::SetString("empty", "");
        Store::SetString(awkward, awkward);
        Store::SetInt("deleted", 1);
        Store::Save();
        // Deleted after the explicit save, so the removal itself has to be written when the
        // application closes.
        Store::DeleteKey("deleted");
    }
    const Application application = Launch();
    EXPECT_EQ(Store::GetInt("int"), -7);
    EXPECT_EQ(Store::GetFloat("float"), 0.1f);
    EXPECT_EQ(Store::GetFloat("whole float"), 2.0f);
    EXPECT_EQ(Store::GetString("empty", "default"), "");
    EXPECT_EQ(Store::GetString(awkward), awkward);
    EXPECT_FALSE(Store::HasKey("deleted"));
    // Conversion does not go this way: a stored int is not handed out as text, although text
    // holding a number can be read as one.
    EXPECT_EQ(Store::GetString("int", "default"), "default");
}

TEST_F(StoreTest, ANumberInANeighbouringTypeIsReadWhenExactAndKeptAsideOtherwise) {
    const struct {
        std::function<void(const char*)> set;
        std::optional<int> asInt;
        // An int must fit a float exactly, so 16777217, which is 2^24 + 1, has no float. Text is
        // rounded to the nearest float instead, which is why 99999999999 is accepted.
        std::optional<float> asFloat;
    } cases[] = {
        {[](const char* key) { Store::SetString(key, "9109"); }, 9109, 9109.0f},
        {[](const char* key) { Store::SetString(key, "-12.0"); }, -12, -12.0f},
        {[](const char* key) { Store::SetString(key, "0.5"); }, std::nullopt, 0.5f},
        {[](const char* key) { Store::SetFloat(key, 9109.0f); }, 9109, 9109.0f},
        {[](const char* key) { Store::SetInt(key, 8); }, 8, 8.0f},
        {[](const char* key) { Store::SetInt(key, 16777217); }, 16777217, std::nullopt},
        {[](const char* key) { Store::SetFloat(key, 8.5f); }, std::nullopt, 8.5f},
        {[](const char* key) { Store::SetFloat(key, 3e38f); }, std::nullopt, 3e38f},
        {[](const char* key) { Store::SetString(key, "10 "); }, std::nullopt, std::nullopt},
        {[](const char* key) { Store::SetString(key, "abc"); }, std::nullopt, std::nullopt},
        {[](const char* key) { Store::SetString(key, ""); }, std::nullopt, std::nullopt},
        {[](const char* key) { Store::SetString(key, "99999999999"); }, std::nullopt, 99999999999.0f},
    };
    for (const auto& test : cases) {
        {
            const Application application = Launch();
            // Also clears the copies set aside by the previous case, which would spoil the checks
            // for absent ones.
            Store::DeleteAll();
            // The value is stored under two keys because a failed read sets a copy aside; each
            // type is then tried on an untouched entry.
            test.set("asInt");
            test.set("asFloat");
        }
        const Application application = Launch();
        // Taken before the reads, so that a copy set aside by them can be compared with what was
        // stored.
        const std::string original = *Store::Describe("asInt");
        SCOPED_TRACE(original);
        EXPECT_EQ(Store::GetInt("asInt", -1), test.asInt.value_or(-1));
        EXPECT_EQ(Store::GetFloat("asFloat", -1), test.asFloat.value_or(-1));
        EXPECT_EQ(Store::Describe("asInt_unreadable"), test.asInt ? std::nullopt : std::optional(original));
        EXPECT_EQ(Store::Describe("asFloat_unreadable"), test.asFloat ? std::nullopt : std::optional(original));
    }
}

TEST_F(StoreTest, TextKeptAsABlobIsReadAsText) {
    if (std::system("command -v sqlite3 >/dev/null") != 0) GTEST_SKIP() << "needs the sqlite3 command";
    {
        const Application application = Launch();
        Store::SetString("Deck", R"([{"Id":"01"}])");
        Store::SetString("Coins", "41");
    }
    // The cast changes only the storage type and keeps the bytes. It runs once the application has
    // closed, and the next launch meets blobs where it wrote text.
    const std::string update =
        fmt::format(R"sql(sqlite3 '{}' "UPDATE store SET value = CAST(value AS BLOB)")sql", file.string());
    ASSERT_EQ(std::system(update.c_str()), 0);
    const Application application = Launch();
    EXPECT_EQ(Store::GetString("Deck"), R"([{"Id":"01"}])");
    EXPECT_EQ(Store::GetInt("Coins"), 41);
}

// What another program or a failing disk may leave in the file: an integer beyond an int, a real beyond a float or
// that is not finite, a NULL. Each reads exactly or as the default, and what cannot be read is kept aside as it was.
TEST_F(StoreTest, ValuesAsTheFileHoldsThemReadExactlyOrAreKeptAsideAsTheyWere) {
    if (std::system("command -v sqlite3 >/dev/null") != 0) GTEST_SKIP() << "needs the sqlite3 command";
    // A real is rounded to a float, so 16777217.0 reads as 16777216, unlike the stored int of the
    // same value, which has no float. As an int it is exact.
    const struct {
        const char* written;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        const char* described;
    } cases[] = {
        {"16777217.0", 16777217, 16777216.0f, "16777217"}, {"4294967296", std::nullopt, 4294967296.0f, "4294967296"},
        {"1e308", std::nullopt, std::nullopt, "1e+308"},   {"9e999", std::nullopt, std::nullopt, "inf"},
        {"NULL", std::nullopt, std::nullopt, "NULL"},
    };
    const auto key = [](const char* type, std::size_t i) { return fmt::format("{}{}", type, i); };
    std::string update;
    {
        const Application application = Launch();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            Store::SetInt(key("int", i), 0);
            // The value and type do not matter here; the row only has to exist, since UPDATE adds
            // none.
            Store::SetInt(key("float", i), 0);
            update += fmt::format("UPDATE store SET value = {} WHERE key IN ('{}', '{}');", cases[i].written,
                                  key("int", i), key("float", i));
        }
    }
    ASSERT_EQ(std::system(fmt::format(R"(sqlite3 '{}' "{}")", file.string(), update).c_str()), 0);
    {
        const LogCapture log;
        const Application application = Launch();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const auto& test = cases[i];
            SCOPED_TRACE(test.written);
            EXPECT_EQ(Store::GetInt(key("int", i), -1), test.asInt.value_or(-1));
            EXPECT_EQ(Store::GetFloat(key("float", i), -1), test.asFloat.value_or(-1));
            // After a failed read the entry still stands under its own key; what is set aside is a
            // copy.
            EXPECT_EQ(Store::Describe(key("int", i)), test.described);
            EXPECT_EQ(Store::Describe(key("int", i) + "_unreadable"),
                      test.asInt ? std::nullopt : std::optional<std::string>(test.described));
            EXPECT_EQ(log.Has(fmt::format("The saved {} is", key("int", i))), !test.asInt);
        }
    }
    // Set aside in its own type, a NULL is still a NULL after the next launch.
    const Application application = Launch();
    // Key int4 belongs to the NULL case, the fifth, and int2 to 1e308.
    EXPECT_EQ(Store::Describe("int4_unreadable"), "NULL");
    EXPECT_EQ(Store::Describe("int2_unreadable"), "1e+308");
}

TEST_F(StoreTest, ANumberOutsideItsRangeReadsAsTheDefaultAndIsKeptAside) {
    const Application application = Launch();
    const LogCapture log;
    Store::SetInt("level", 12000);
    Store::SetInt("chapter", 12);
    Store::SetFloat("progress", 1.5f);
    Store::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Store::GetInt("level", 1, 1, 9999), 1);
    // Read twice on purpose: the warning counted below must appear once, not once for each read.
    EXPECT_EQ(Store::GetInt("level", 1, 1, 9999), 1);
    EXPECT_EQ(Store::GetInt("chapter", 0, 0, 9999), 12);
    EXPECT_EQ(Store::GetFloat("progress", -1, -1, 1), -1);
    // No range is given here; a NaN is refused even so.
    EXPECT_EQ(Store::GetFloat("nan", 0), 0);
    EXPECT_EQ(Store::GetInt("level_unreadable"), 12000);
    EXPECT_EQ(Store::GetFloat("progress_unreadable"), 1.5f);
    EXPECT_FALSE(Store::HasKey("chapter_unreadable"));
    EXPECT_EQ(log.Count("The saved level is out of range: 12000; it reads as 1."), 1);
    EXPECT_TRUE(log.Has("The saved progress is out of range: 1.5; it reads as -1."));
    EXPECT_TRUE(log.Has("The saved nan is not a number: nan; it reads as 0."));
}

TEST_F(StoreTest, CommitsOnSaveFrameEndAndBackgroundButNotInsideATransaction) {
    const struct {
        const char* name;
        std::function<void(Application&)> then;
        bool committed;
    } cases[] = {
        {"nothing", [](Application&) {}, false},
        {"save", [](Application&) { Store::Save(); }, true},
        {"frame", [](Application& application) { application.Step(0.01f); }, true},
        {"background", [](Application& application) { application.SetBackground(true); }, true},
        {"closed transaction", [](Application&) { const Store::Transaction transaction; }, true},
        {"open transaction",
         [](Application&) {
             // The process ends while the transaction is open. Returning from the lambda would
             // close it and commit, as in the case before.
             const Store::Transaction transaction;
             Store::Save();
             _exit(0);
         },
         false},
    };
    for (const auto& test : cases) {
        // Every case starts from a committed 1, so a 2 found afterwards can only come from this
        // case's child.
        SaveCoins(1);
        ASSERT_TRUE(Succeeds(Spawn([&]() -> bool {
            Application application = Launch();
            Store::SetInt("Coins", 2);
            test.then(application);
            // Skips the Application's destructor, which would save the coins by itself, as
            // SaveCoins relies on.
            _exit(0);
        })));
        EXPECT_EQ(SavedCoins(), test.committed ? 2 : 1) << test.name;
    }
}

TEST_F(StoreTest, KilledWhileWritingItReopensWhollyOldOrWhollyNew) {
    constexpr int kKeys = 20;
    // Neighbouring generations use different letters, so a mixture of two would show. A generation
    // is about 60000 bytes, which gives the kill a good chance to land in the middle of a write.
    const auto valueAt = [](int generation) { return std::string(3000, 'a' + generation % 26); };
    int lastGeneration = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = Spawn([&]() -> bool {
            const Application application = Launch();
            // The loop has no end; only the kill stops the writer.
            for (int generation = lastGeneration + 1;; ++generation) {
                Store::SetInt("generation", generation);
                for (int key = 0; key < kKeys; ++key) Store::SetString(std::to_string(key), valueAt(generation));
                generation % 16 == 0 ? Store::Settle() : Store::Save();
            }
        });
        // From a kill during the very first launch to one deep in the writing; later still on a slow machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(round * (lastGeneration == 0 ? round : 2)));
        kill(writer, SIGKILL);
        // This also waits until the writer is gone, since a launch beside a living one would be
        // turned away.
        ASSERT_FALSE(Succeeds(writer));

        const Application application = Launch();
        const int generation = Store::GetInt("generation");
        // What an earlier launch has read may not be lost again; a higher number is fine, as the
        // writer got further before it died.
        ASSERT_GE(generation, lastGeneration);
        for (int key = 0; key < kKeys; ++key) {
            // Generation 0 means that nothing was committed yet, so the keys must be absent too.
            ASSERT_TRUE(Store::GetString(std::to_string(key)) == (generation > 0 ? valueAt(generation) : ""));
        }
        lastGeneration = generation;
    }
    EXPECT_GT(lastGeneration, 0);
    // A kill must not be mistaken for damage.
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(StoreTest, ADamagedFileIsMovedAsideAndTheBackupTakesItsPlace) {
    SaveCoins(42);
    const std::string sound = Content(file);
    // From an empty file, through garbage of the right length and files cut short by a page, a
    // sector or a single byte, to one whose first 4096 bytes and size are right but whose
    // remainder is spoiled.
    const std::string damages[] = {
        "",
        "garbage",
        std::string(sound.size(), '?'),
        sound.substr(0, 4096),
        sound.substr(0, sound.size() - 1),
        sound.substr(0, sound.size() - 512),
        sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xee'),
    };
    int number = 0;
    for (const std::string& damaged : damages) {
        // The number goes up because the files moved aside earlier stay where they are.
        const fs::path aside = file.string() + ".damaged-" + std::to_string(++number);
        SCOPED_TRACE(aside);
        Overwrite(file, damaged);
        EXPECT_EQ(SavedCoins(), 42);
        // The first damage is an empty file, which Content alone could not tell from a missing
        // one.
        EXPECT_TRUE(fs::exists(aside) && Content(aside) == damaged);
    }
    // A file that is missing altogether is replaced from the backup in the same way.
    fs::remove(file);
    EXPECT_EQ(SavedCoins(), 42);
}

TEST_F(StoreTest, WithBothCopiesDamagedItStartsAfreshAndKeepsThem) {
    Overwrite(file, "one");
    Overwrite(backup, "two");
    EXPECT_EQ(SavedCoins(), -1);
    EXPECT_EQ(Content(file.string() + ".damaged-1"), "one");
    EXPECT_EQ(Content(backup.string() + ".damaged-1"), "two");
}

TEST_F(StoreTest, AnUnwritableFolderStopsTheLaunchAndIsLeftAsItWas) {
    SaveCoins(42);
    EXPECT_THAT([&] { SaveFile(file / "below a file"); },
                ThrowsMessage<StartupError>(HasSubstr("a file stands where the save folder should be")));

    const std::string before = Content(file);
    fs::permissions(folder.Path(), fs::perms(0555));
    // Giving up root cannot be undone, so it happens in a child; the parent keeps the right to
    // restore the permissions.
    EXPECT_TRUE(Succeeds(Spawn([&] {
        constexpr uid_t kNobody = 65534;  // permissions do not bind root
        if (geteuid() == 0 && setuid(kNobody) != 0) return false;
        // Value yields a plain bool for the exit status; a failed EXPECT in the child would be
        // recorded only in the child's memory.
        return testing::Value([&] { Launch(); },
                              ThrowsMessage<StartupError>(
                                  AllOf(HasSubstr("the game may not write there"), HasSubstr("(Permission denied)"))));
    })));
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_TRUE(Content(file) == before);

    // A file that cannot be written is named as such, in a folder that can.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(Succeeds(Spawn([&] {
        constexpr uid_t kNobody = 65534;
        // Opens the folder to the other user, so that the file alone stands in the way. It has to
        // come before setuid, since changing the mode takes the owner or root.
        fs::permissions(folder.Path(), fs::perms::all);
        if (geteuid() == 0 && setuid(kNobody) != 0) return false;
        return testing::Value(
            [&] { Launch(); },
            ThrowsMessage<StartupError>(AllOf(HasSubstr("the save file " + file.string()), HasSubstr("readonly"))));
    })));
    fs::permissions(folder.Path(), fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(Content(file) == before);
}

TEST_F(StoreTest, ASecondCopyIsTurnedAwayAndTheFirstGoesOn) {
    {
        const Application application = Launch();
        EXPECT_THAT([&] { SaveFile{folder.Path()}; }, ThrowsMessage<StartupError>(HasSubstr("already running")));
        // The refused attempt must not have disturbed the first copy, which still has to be able
        // to write.
        Store::SetInt("Coins", 3);
    }
    EXPECT_EQ(SavedCoins(), 3);
}

TEST_F(StoreTest, AWriteTheDiskRefusesIsTriedAgain) {
    // The limit and the ignored signal apply to a whole process, so they are confined to a child.
    ASSERT_TRUE(Succeeds(Spawn([&]() -> bool {
        Application application = Launch();
        // Without this, exceeding the size limit would kill the process instead of making the
        // write fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit roomy;
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops to 0; the hard one is kept so that the soft one can be raised
        // again.
        const rlimit full{0, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        Store::SetInt("Coins", 9);
        Store::Save();
        // An empty log shows that the save wrote nothing, so the test cannot pass merely because
        // the limit had no effect.
        const bool refused = fs::file_size(file.string() + "-wal") == 0;
        setrlimit(RLIMIT_FSIZE, &roomy);
        // The coins are not set again: the refused value must still be pending and go out at the
        // end of this frame. The _exit that follows rules out a save by the destructor.
        application.Step(0.01f);
        _exit(refused ? 0 : 1);
    })));
    EXPECT_EQ(SavedCoins(), 9);
}

}  // namespace
}  // namespace engine
