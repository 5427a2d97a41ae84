/*
 * Synthesises every clip in the music and sound tables and measures the samples directly, then
 * mixes a crowded battle to see whether the sum stays below full scale. Peak and Loudness do the
 * measuring; looping clips are checked at their seam and the others at their two ends.
 */
#include "content/sounds/SoundTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace {

using content::SoundRow;

constexpr int kRate = engine::AudioClip::kSampleRate;

// A sample that is not a number is passed over, because std::max keeps the old peak when the
// comparison is false. Loudness is what catches such samples.
float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Not a number if any sample is not.
double Loudness(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

void ExpectCleanEnds(std::span<const float> samples) {
    EXPECT_LT(std::abs(samples.front()), 0.001f);
    // The last hundredth of a second has to be nearly silent. The clip must be at least that long
    // for last() to be valid.
    EXPECT_LT(Peak(samples.last(kRate / 100)), 0.02f) << "cut off while still ringing";
}

void ExpectSeamlessLoop(std::span<const float> samples) {
    const std::size_t last = samples.size() - 1;
    // Carries the line through the last two samples one step further: 0.10 and 0.12 predict 0.14,
    // and the first sample has to lie within 0.01 of that. Needs at least two samples.
    const float expectedNext = 2 * samples[last] - samples[last - 1];
    EXPECT_NEAR(samples.front(), expectedNext, 0.01f);
    // Only whole seconds are measured; a shorter rest at the end is left out.
    for (std::size_t start = 0; start + kRate <= samples.size(); start += kRate) {
        EXPECT_GT(Loudness(samples.subspan(start, kRate)), 0.03) << "a gap at second " << start / kRate;
    }
}

TEST(SoundTables, EveryClipIsAudibleUnclippedAndFreeOfClicks) {
    for (const auto& table : {content::MusicTable(), content::SoundTable()}) {
        for (const SoundRow& row : table) {
            SCOPED_TRACE(row.name);
            const std::vector<float> samples = row.clip->Synthesise();
            EXPECT_EQ(std::ranges::count(table, row.name, &SoundRow::name), 1);
            EXPECT_LT(Peak(samples), 0.95f);
            // Row volume counts here but not in the peak check above, which looks at the raw clip.
            EXPECT_GT(Loudness(samples) * row.volume, 0.01);
            row.loop ? ExpectSeamlessLoop(samples) : ExpectCleanEnds(samples);
        }
    }
}

TEST(SoundTables, TheBusiestBattleDoesNotClip) {
    constexpr int kFramesPerSecond = 60;
    constexpr int kCopiesAtOnce = 5;
    const std::vector<std::string> heard = {"bgm_battle_B",
                                            "sfx_eff_arrow_shoot",
                                            "sfx_eff_flesh_hit",
                                            "sfx_eff_fireball_shoot",
                                            "sfx_eff_fireball_explode",
                                            "sfx_eff_lightning_master",
                                            "Bazoka_SFX",
                                            "sfx_zombie_explode",
                                            "sfx_spawn_troop",
                                            "Fly"};
    std::vector<SoundRow> rows = content::SoundTable();
    for (const SoundRow& track : content::MusicTable()) rows.push_back(track);
    std::erase_if(rows, [&](const SoundRow& row) { return std::ranges::count(heard, row.name) == 0; });
    // Catches a name in the list that no row carries, which would otherwise quietly make the
    // battle less busy.
    ASSERT_EQ(rows.size(), heard.size());

    const auto mixer = engine::Mixer::OpenLoopback();
    ASSERT_NE(mixer, nullptr);
    float peak = 0;
    for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) {
        for (const SoundRow& row : rows) {
            // Spaces the starts so that about five copies overlap: a 2 s clip starts every 24
            // frames. Rounding up keeps the gap at 1 or more for short clips, so the modulo never
            // divides by zero. A clip of 25 s or longer starts just once in the 300 frames.
            const int gap = static_cast<int>(std::ceil(row.clip->Length() * kFramesPerSecond / kCopiesAtOnce));
            if (frame % gap == 0) mixer->Play(row.clip, {row.volume, row.pitch, row.loop}, 0);
        }
        mixer->Update();
        peak = std::max(peak, Peak(mixer->Render(kRate / kFramesPerSecond)));
    }
    // The lower bound proves that something was really mixed; silence would pass the check for
    // clipping.
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 1.0f);
}

}  // namespace
