/*
 * Plays a game from a seed several times over and checks that the runs stay equal, with and
 * without pictures being drawn. History starts a new game, lets the monkey play it and takes a
 * Fingerprint at a fixed interval of frames, which the Mix overloads boil down to one number.
 * ExpectSame then looks for the first sample in which two histories differ.
 */
#include <bit>

#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "playtest/AdvancedSave.h"
#include "playtest/Monkey.h"
#include "support/GameTest.h"
#include "support/Soak.h"

using namespace engine;

namespace {

// A difference is known only to the nearest sample: if the third is the first to differ, the games
// parted somewhere after frame 60 and by frame 90.
constexpr int kFramesPerSample = 30;

void Mix(std::size_t& hash, std::size_t value) {
    // The product is taken before the xor, so the same values in another order give another hash.
    hash = hash * 1'000'003 ^ value;
}

void Mix(std::size_t& hash, const std::string& text) {
    Mix(hash, std::hash<std::string>()(text));
}

// An inactive object is left out together with all its children. Numbers go in by their bits, so
// even 0 and -0 count as different.
void Mix(std::size_t& hash, const Object& object) {
    if (!object.IsActive()) return;
    Mix(hash, object.Name());
    for (const Vec3& vector : {object.LocalPosition(), object.LocalScale(), object.Forward()}) {
        for (const float part : {vector.x, vector.y, vector.z}) Mix(hash, std::bit_cast<std::uint32_t>(part));
    }
    for (const Object* child : object.Children()) Mix(hash, *child);
}

class RepeatTest : public GameTest {
protected:
    // The place of every object to the last bit, every text, the save and the state of the dice.
    std::size_t Fingerprint() {
        // The bits are drawn from a copy, so that taking a fingerprint does not move the dice of
        // the game itself.
        std::size_t hash = RandomStream(Random::Stream()).Bits();
        for (const Ref<Object>& root : World::Get().Roots()) Mix(hash, *root);
        for (const std::string& text : game->Texts()) Mix(hash, text);
        for (const std::string& key : Store::Keys()) Mix(hash, key + *Store::Describe(key));
        return hash;
    }

    // Even seeds start from an advanced save. With 0 frames for a picture nothing is drawn.
    std::vector<std::size_t> History(int seed, int seconds, int framesPerPicture) {
        game.reset();
        game.emplace(playtest::Driver::Options{.seed = static_cast<std::uint64_t>(seed)});
        if (seed % 2 == 0) WriteAdvancedSave(*game, seed);

        std::vector<std::size_t> history;
        int frame = 0;
        game->afterFrame.Add(nullptr, [&] {
            // The counter rises only after this, so with 60 frames for a picture the 1st and the
            // 61st frame are drawn, and samples follow the 30th and the 60th.
            if (framesPerPicture > 0 && frame % framesPerPicture == 0) game->App().Draw();
            if (++frame % kFramesPerSample == 0) history.push_back(Fingerprint());
        });
        playtest::Monkey(*game, seed).Play(static_cast<float>(seconds));
        // The callback refers to locals of this method, and the game outlives them.
        game->afterFrame.Clear();
        return history;
    }

    static void ExpectSame(const std::vector<std::size_t>& first, const std::vector<std::size_t>& second) {
        // If one history is the beginning of the other, this is the end of the shorter one, and
        // the comparison of the whole vectors still fails.
        const auto parting = std::ranges::mismatch(first, second).in1 - first.begin();
        EXPECT_TRUE(first == second) << "the games part by frame " << (parting + 1) * kFramesPerSample;
    }
};

TEST_F(RepeatTest, TheSameSeedAndTouchesGiveTheSameGame) {
    for (int seed = 1; seed <= QuickOrLong(2, 10); ++seed) {
        SCOPED_TRACE(seed);
        const int seconds = QuickOrLong(90, 900);
        const auto first = History(seed, seconds, 0);
        ExpectSame(first, History(seed, seconds, 0));
    }
    // Both seeds are odd and so start without an advanced save: only the seed can set them apart.
    // A fingerprint that never changed would fail here.
    EXPECT_NE(History(1, 10, 0), History(3, 10, 0));
}

TEST_F(RepeatTest, DrawingChangesNothing) {
    // A quick run tries seed 2 alone, which is even and so has the fuller save to draw.
    for (int seed = 2; seed <= QuickOrLong(2, 5); ++seed) {
        SCOPED_TRACE(seed);
        const int seconds = QuickOrLong(60, 300);
        const auto undrawn = History(seed, seconds, 0);
        ExpectSame(undrawn, History(seed, seconds, QuickOrLong(60, 20)));
    }
}

}  // namespace
