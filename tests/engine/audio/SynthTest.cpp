/*
 * Checks note names, waves, filters, scores and echoes, mostly by rendering sound and measuring
 * the samples. Pitch is the number of upward zero crossings a second, which also serves as a gauge
 * of brightness for noise and gives zero for silence. Scores and echoes go through a Mix, which is
 * filled first and then given up to Finish.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/audio/Score.h"

namespace {

using namespace engine::synth;

constexpr Envelope kSteady{.sustain = 1, .release = 0.005f};

// Counts the cycles between two times.
float MeasuredPitch(const Samples& samples, float from, float to) {
    int cycles = 0;
    // Looks one sample ahead, so the samples must reach at least one past SampleCount(to).
    for (std::size_t i = SampleCount(from); i < SampleCount(to); ++i) cycles += samples[i] <= 0 && samples[i + 1] > 0;
    return static_cast<float>(cycles) / (to - from);
}

TEST(Synth, ReadsNoteNames) {
    EXPECT_NEAR(NotePitch("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(NotePitch("F#5"), 739.99f, 0.01f);
    EXPECT_NEAR(NotePitch("Bb2"), 116.54f, 0.01f);
    for (const char* name : {"", "C", "H4", "C?4", "C#", " 4"}) {
        EXPECT_THROW(NotePitch(name), std::invalid_argument) << name;
    }
}

TEST(Synth, EveryWaveSettlesOnItsPitch) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        const Samples note = Render({{.wave = wave, .sweep = {3, 0.05f}, .envelope = kSteady}}, 300, 1.5f);
        // The sweep starts the note high: over its first 0.05 s it averages more than twice the
        // 300 it settles on.
        EXPECT_GT(MeasuredPitch(note, 0, 0.05f), 600);
        EXPECT_NEAR(MeasuredPitch(note, 0.5f, 1.5f), 300, 1);
    }
}

TEST(Synth, FiltersKeepTheirOwnPartOfNoise) {
    const auto brightness = [](Pass pass) {
        return MeasuredPitch(Render({{.wave = Wave::Noise, .envelope = kSteady, .filter = {pass, 1000}}}, 0, 1), 0, 1);
    };
    EXPECT_LT(brightness(Pass::Low), 1200);
    EXPECT_GT(brightness(Pass::Band), 2 * brightness(Pass::Low));
    EXPECT_GT(brightness(Pass::High), 2 * brightness(Pass::Band));
}

TEST(Synth, ScoreFollowsChordsHoldsAndRests) {
    // At 120 beats a minute each chord lasts 2 s, and the symbols of a bar share that evenly: four
    // of 0.5 s, then two of 1 s. A digit picks a note of the current chord, so 2 gives A4 on the
    // first and A5 on the third; a dot rests and a dash holds.
    const Score score{.beatsPerMinute = 120,
                      .chords = {"A3 A4", "E4 E5", "A2 A5"},
                      .lines = {{{{.envelope = kSteady}}, 1, "2 . . A3 | - 1"}}};
    Mix mix(score.Seconds());
    score.PlayInto(mix);
    const Samples tune = std::move(mix).Finish(1);

    EXPECT_NEAR(MeasuredPitch(tune, 0, 0.4f), 440, 3);
    EXPECT_EQ(MeasuredPitch(tune, 0.6f, 1.4f), 0);
    EXPECT_NEAR(MeasuredPitch(tune, 1.6f, 2.8f), 220, 3) << "held across the bar line";
    EXPECT_NEAR(MeasuredPitch(tune, 3.1f, 3.8f), 330, 3);
    EXPECT_NEAR(MeasuredPitch(tune, 4, 4.4f), 880, 3) << "the line starts over on the next chord";
}

TEST(Synth, OnlyALoopCarriesEchoesRoundToItsStart) {
    for (const auto& [ending, carried] : {std::pair{Ending::Loop, 0.25f}, std::pair{Ending::FadeOut, 0.0f}}) {
        Mix mix(1, ending);
        mix.Add(0.6f, Samples{1});
        // Echoes of the sample at 0.6 s fall at 0.9 s with 0.5 and at 1.2 s with 0.25; in a loop
        // of one second the latter lands at 0.2 s.
        mix.Echo(0.3f, 0.5f);
        const Samples result = std::move(mix).Finish(1);
        EXPECT_FLOAT_EQ(result[SampleCount(0.9f)], 0.5f);
        EXPECT_FLOAT_EQ(result[SampleCount(0.2f)], carried);
    }
}

}  // namespace
