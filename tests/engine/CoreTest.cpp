/*
 * Exercises the engine's core pieces: events, per-launch statics, random numbers, the key table,
 * rounding, angles, curves, text conversion and the log. Tests on the CoreTest fixture have a
 * running app, so they can create objects, step frames and count the contained faults through
 * TakeFaults; those declared with plain TEST do without the fixture. The log tests share the one
 * global Log, so a file is opened with ToFile and closed again with ToFile({}) before it is read
 * back.
 */
#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "engine/core/Curve.h"
#include "engine/core/EnumName.h"
#include "engine/core/Event.h"
#include "engine/core/KeyTable.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/store/TemporaryFolder.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The gap between 0 and 7 lets Medal{3} be a legal value without a name.
enum class Medal { None = -1, Gold, Silver = 7 };

StaticEvent<int> onScore;
Static<int> lives{[] { return 3; }};

using CoreTest = EngineTest;

TEST_F(CoreTest, HandlersMayBeAddedAndRemovedDuringARaise) {
    // Handlers removed during a raise are no longer called by it, and one added during it waits
    // for the next. The first raise therefore gives "first last ", skipping the victim and the new
    // handler, and the second gives "last new ".
    Event<std::string&> event;
    HandlerId self{};
    HandlerId victim{};
    self = event.Add(nullptr, [&](std::string& story) {
        event.Remove(self);
        event.Remove(victim);
        event.Add(nullptr, [](std::string& later) { later += "new "; });
        story += "first ";
    });
    victim = event.Add(nullptr, [](std::string& story) { story += "victim "; });
    event.Add(nullptr, [](std::string& story) { story += "last "; });

    std::string story;
    event.Raise(story);
    event.Raise(story);
    EXPECT_EQ(story, "first last last new ");
}

TEST_F(CoreTest, HandlersGoWithTheirOwnerSurviveAFaultAndMayDestroyTheEvent) {
    auto event = std::make_unique<Event<int>>();
    Object& owner = Object::Create("owner");
    int calls = 0;
    event->Add(&owner, [&] { calls += 100; });
    // Raise(1) makes this index one past the end of a one-item list, so it throws; the raise
    // contains the fault, counts it and goes on to the next handler.
    event->Add(nullptr, [](int index) { List<int>{1}[index]; });
    event->Add(nullptr, [&] {
        // The closure still uses its captures after the event is gone, so the raise has to keep
        // the running handler alive and must then stop: the handler after it would add 100.
        event.reset();
        ++calls;
    });
    event->Add(nullptr, [&] { calls += 100; });
    owner.Destroy();
    Step();
    event->Raise(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(CoreTest, RemovalTakesOnlyItsOwnersHandlersAndSweepsOutThoseOfTheDestroyed) {
    Event<> event;
    Object& a = Object::Create("a");
    Object& b = Object::Create("b");
    Object& c = Object::Create("c");
    std::string heard;
    const auto add = [&](const Object* owner, std::string mark) {
        event.Add(owner, [&heard, mark] { heard += mark; });
    };
    add(&a, "a");
    add(&b, "b");
    add(&c, "c");
    add(nullptr, "n");
    const int all = EventBase::TotalHandlerCount();
    event.Remove(&b);
    EXPECT_EQ(EventBase::TotalHandlerCount(), all - 1) << "with every owner alive";
    a.Destroy();
    Step();
    // The count still includes the handler of a, since a destroyed owner's entries are swept out
    // by the next Add. Adding "C" then drops one and gains one, and the total stays put.
    const int beforeAdding = EventBase::TotalHandlerCount();
    add(&c, "C");
    EXPECT_EQ(EventBase::TotalHandlerCount(), beforeAdding) << "the destroyed owner's handler goes at the next add";
    event.Remove(&c);
    EXPECT_EQ(EventBase::TotalHandlerCount(), beforeAdding - 2);
    event.Raise();
    EXPECT_EQ(heard, "n");
}

TEST_F(CoreTest, RelaunchResetsStaticsAndReplaysTheSameChance) {
    onScore.Add(nullptr, [] {});
    *lives = 0;
    const Ref object = Object::Create("old");
    const float first = Random::Value();
    // Emplacing destroys the running app before it builds the next, which must restart the random
    // sequence as well. The new object may land where the old one was, and the old Ref must still
    // read as null.
    app.emplace();
    Object::Create("new");
    EXPECT_EQ(onScore.HandlerCount(), 0);
    EXPECT_EQ(*lives, 3);
    EXPECT_FALSE(object);
    EXPECT_EQ(Random::Value(), first);
}

TEST_F(CoreTest, WholeNumberRangeCoversAllButItsTop) {
    std::map<int, int> seen;
    // The range is -1, 0 and 1, so each should come up about 1000 times in 3000 draws; the
    // standard deviation is about 26, which makes 100 a generous margin.
    for (int i = 0; i < 3000; ++i) ++seen[Random::Range(-1, 2)];
    EXPECT_EQ(seen.size(), 3u);
    for (int value = -1; value < 2; ++value) EXPECT_NEAR(seen[value], 1000, 100);
    EXPECT_EQ(Random::Range(5, 5), 5);
}

// Erasing in the middle of a run of neighbours is where such a table loses entries, so the churn is dense.
TEST(Core, KeyTableAgreesWithAnOrderedMapThroughChurn) {
    KeyTable<int> table;
    std::map<std::uint64_t, int> expected;
    std::mt19937 dice(7);
    for (int step = 0; step < 20000; ++step) {
        // Keys fall in two dense bands, 1 to 600 and 2^40 to 2^40 + 599, so runs of neighbours
        // form and the upper 32 bits of a key count too.
        const std::uint64_t key = dice() % 600 + (step % 3 == 0 ? 1ull << 40 : 1);
        if (dice() % 3 == 0) {
            EXPECT_EQ(table.Erase(key), expected.erase(key) == 1);
        } else {
            table[key] = step;
            expected[key] = step;
        }
        if (step % 1000 != 999) continue;
        ASSERT_EQ(table.Count(), std::ssize(expected));
        std::map<std::uint64_t, int> walked;
        table.ForEach([&](std::uint64_t one, int value) { walked.emplace(one, value); });
        EXPECT_EQ(walked, expected);
        // 0 and 601 lie just outside the low band and must never be found. The high band is
        // covered by the walk above.
        for (std::uint64_t probe = 0; probe < 602; ++probe) {
            const int* found = table.Find(probe);
            const auto there = expected.find(probe);
            ASSERT_EQ(found != nullptr, there != expected.end()) << probe;
            if (found) {
                EXPECT_EQ(*found, there->second);
            }
        }
    }
    EXPECT_FALSE(table.Erase(12345));
    EXPECT_EQ(KeyTable<int>().Find(1), nullptr);
}

TEST(Core, NullRecordsAndBadIndexesThrow) {
    EXPECT_THROW(*Shared<int>(), Fault);
    EXPECT_THROW(List<int>().back(), Fault);
    EXPECT_THROW(List<int>{1}.RemoveAt(-1), Fault);
}

TEST(Core, InfoLineThatIsOffIsNotEvaluated) {
    int evaluated = 0;
    LOG_INFO("{}", ++evaluated);
    EXPECT_EQ(evaluated, 0);
}

TEST(Core, RoundingIsHalfToEvenAndSaturates) {
    // Ties go to the even neighbour, so 0.5 and 2.5 round down while 1.5 rounds up. Values beyond
    // int stop at its limit and NaN becomes 0, where a plain cast would be undefined.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, kMaxInt}, {NAN, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
    EXPECT_EQ(SaturatingAdd(kMaxInt, 1), kMaxInt);
}

TEST(Core, AnglesApplyRollThenPitchThenYaw) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    // Pitch first takes up to forward, and yaw then takes forward to right. In the other order yaw
    // would leave up alone and the result would be forward.
    EXPECT_LT(Distance(Euler(90, 90, 0) * kUp, kRight), 1e-5f);
    EXPECT_LT(Distance(ToEuler(Euler(20, -30, 40)), Vec3(20, 330, 40)), 1e-3f);
    for (const Vec3& direction : {Vec3(1, 2, 3), kUp, -kForward}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
    }
}

TEST(Core, CurveHoldsItsEnds) {
    const Curve curve{{1, 10}, {3, 20}};
    EXPECT_EQ(curve.Evaluate(0), 10);
    EXPECT_EQ(curve.Evaluate(2), 15);
    EXPECT_EQ(curve.Evaluate(9), 20);
}

TEST(Core, NumbersColoursAndEnumsAsText) {
    EXPECT_EQ(ToText(0.1f + 0.2f), "0.3");
    EXPECT_EQ(ToFixedText(-0.001, 2), "0.00");
    EXPECT_EQ(ParseInt(" +07"), 7);
    // Trailing letters, empty text and overflow give no value rather than a partial one.
    EXPECT_FALSE(ParseInt("7x") || ParseInt("") || ParseInt("99999999999"));
    EXPECT_EQ(Color::Parse("#f80")->ToHex(), "FF8800");
    EXPECT_FALSE(Color::Parse("#12345g"));
    EXPECT_EQ(EnumName(Medal::None) + EnumName(Medal::Silver) + EnumName(Medal{3}), "NoneSilver3");
}

}  // namespace

namespace {

// The save is opened before the log file, and what it finds must be in the file too.
TEST(Core, TheLogFileBeginsWithWhatCameBeforeIt) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "log.txt";
    Log::Write(LogLevel::Warning, "the save was mended");
    ASSERT_TRUE(Log::ToFile(file));
    Log::Write(LogLevel::Warning, "the game began");
    ASSERT_TRUE(Log::ToFile({}));
    std::ifstream log(file);
    const std::string text{std::istreambuf_iterator<char>(log), {}};
    // A missing line gives npos, the largest value, so the first check also fails when the early
    // warning is absent, and the second check rules out a missing later one.
    EXPECT_LT(text.find("the save was mended"), text.find("the game began"));
    EXPECT_NE(text.find("the game began"), std::string::npos);
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Each launch begins a file of its own, of a megabyte at most, and the files of the three launches before it are kept:
// one that writes far too much cannot push the others out.
TEST(Core, EachLaunchKeepsItsOwnBoundedLogFile) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "log.txt";
    const std::string line(1000, 'x');
    for (int launch = 0; launch < 5; ++launch) {
        ASSERT_TRUE(Log::ToFile(file));
        Log::Write(LogLevel::Error, fmt::format("launch {} begins", launch));
        if (launch == 3) {
            // About six megabytes against a limit of one. The number in front keeps the lines
            // distinct, so that they are not held back as repeats.
            for (int i = 0; i < 6000; ++i) Log::Write(LogLevel::Error, fmt::format("{} {}", i, line));
            Log::Always("launch 3 quits");
        }
        ASSERT_TRUE(Log::ToFile({}));
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        ++files;
        EXPECT_LE(entry.file_size(), 1u << 20);
    }
    // Five launches leave four files, the current one and the three before it; that of launch 0 is
    // gone.
    EXPECT_EQ(files, 4);
    const struct {
        const char* name;
        const char* launch;
    } kept[] = {
        {"log.txt", "launch 4"}, {"log.1.txt", "launch 3"}, {"log.2.txt", "launch 2"}, {"log.3.txt", "launch 1"}};
    for (const auto& [name, launch] : kept)
        EXPECT_NE(FileText(folder.Path() / name).find(launch), std::string::npos) << name;
    const std::string full = FileText(folder.Path() / "log.1.txt");
    EXPECT_NE(full.find("The log of this launch is full"), std::string::npos);
    EXPECT_NE(full.find("launch 3 quits"), std::string::npos);
}

// A line reaches the file on one line, cut short, and a line that comes back every frame is written once a second with
// the count of the ones held back.
TEST(Core, TheLogWritesPrintableLinesAndCountsRepeats) {
    EXPECT_EQ(Log::Printable(std::string("a\0b\nc\x7f\t", 7)), "a\\x00b\\nc\\x7f\\t");
    const std::string huge = "Unknown card " + std::string(1 << 20, 'x');
    EXPECT_EQ(Log::Printable(huge).substr(0, 14), "Unknown card x");
    EXPECT_LT(Log::Printable(huge).size(), 4200u);
    EXPECT_NE(Log::Printable(huge).find("bytes more)"), std::string::npos);
    // A character is not cut in two.
    EXPECT_EQ(Log::Printable(std::string(4095, 'x') + "\xc3\xa9" + "tail").substr(4095, 3), "...");

    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "log.txt";
    ASSERT_TRUE(Log::ToFile(file));
    Log::Write(LogLevel::Error, std::string("the id ") + std::string(1 << 20, 'y') + std::string(1, '\0'));
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 130; ++frame) {
        Log::Write(LogLevel::Error, "a fault every frame");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(Log::ToFile({}));
    const std::string text = FileText(file);
    EXPECT_LT(text.size(), 20'000u);
    int lines = 0, held = 0;
    for (std::size_t at = text.find("a fault every frame"); at != std::string::npos;
         at = text.find("a fault every frame", at + 1)) {
        ++lines;
        int more = 0;
        if (std::sscanf(text.c_str() + at, "a fault every frame (%d more", &more) == 1) held += more;
    }
    // 2.6 seconds or more of the wall's time.
    EXPECT_GE(lines, 3);
    // One line comes at once and then one for each full second, so 2.6 seconds allow 3.
    EXPECT_LE(lines, static_cast<int>(seconds) + 1);
    // A second holds at most 50 frames of 20 ms, so up to 50 repeats may still be uncounted when
    // the log closes, and 130 - 50 leaves 80.
    EXPECT_GE(held + lines, 80);
}

}  // namespace
