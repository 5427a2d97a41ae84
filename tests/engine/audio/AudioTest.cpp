/*
 * Checks audio sources by playing synthesised sine tones and looking at the play state or at
 * rendered samples. Sources keep time even with no output open; the tests that measure loudness
 * open a loopback first and then take samples through Listen or Audio::Render. The fixture counts
 * how often a tone's samples are made, which shows when the engine really needs them.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
protected:
    Shared<AudioClip> Tone(float seconds, float amplitude = 0.5f) {
        return MakeShared<AudioClip>("tone", seconds, [=, this] {
            ++synthesised;
            std::vector<float> samples(RoundToInt(seconds * AudioClip::kSampleRate));
            for (size_t i = 0; i < samples.size(); ++i) samples[i] = amplitude * std::sin(0.1f * i);
            return samples;
        });
    }

    // Plays on for a while, and gives the loudest sample of the second half of it.
    float Listen(float seconds) {
        Wait(seconds);
        const std::vector<float> samples = Audio::Render(seconds);
        float peak = 0;
        // Leaving out the first half keeps a fade or a change of volume at the start out of the
        // peak.
        for (size_t i = samples.size() / 2; i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
        return peak;
    }

    int synthesised = 0;
    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, PlayingFollowsTheUnscaledClockWithAndWithoutAnOutput) {
    Time::SetScale(0);
    source.clip = Tone(1);
    for (const bool audible : {false, true}) {
        if (audible) Audio::OpenLoopback();
        source.loop = false;
        // At double pitch the one-second clip lasts 0.5 s, so it still plays after 0.45 s and has
        // ended after 0.55 s.
        source.pitch = 2;
        source.Play();
        Wait(0.45f);
        EXPECT_TRUE(source.IsPlaying());
        Wait(0.1f);
        EXPECT_FALSE(source.IsPlaying());

        source.loop = true;
        source.pitch = 1;
        // From 0.75 s, 1.5 s of looping lead to 2.25 s, which wraps round the one-second clip to
        // 0.25 s. Play has to keep a position set before it.
        source.SetPlayPosition(0.75f);
        source.Play();
        Wait(1.5f);
        EXPECT_NEAR(source.PlayPosition(), 0.25f, 0.01f);
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
        // Without an output no samples are made; with one they are made once, and the second Play
        // uses them again.
        EXPECT_EQ(synthesised, audible ? 1 : 0);
    }
}

TEST_F(AudioTest, ALoopIsHeardAtItsVolumeUntilItsObjectGoes) {
    Audio::OpenLoopback();
    source.clip = Tone(0.1f);
    source.loop = true;
    source.Play();
    const float full = Listen(0.3f);
    EXPECT_GT(full, 0.25f);
    source.volume = 0.5f;
    EXPECT_NEAR(Listen(0.3f), full / 2, 0.01f);
    source.Owner().Destroy();
    EXPECT_LT(Listen(0.3f), 0.001f);
}

TEST_F(AudioTest, ADinOfOneShotsNeitherClipsNorCrowdsOutTheMusic) {
    Audio::OpenLoopback();
    const Shared<AudioClip> bang = Tone(0.2f, 1);
    for (int i = 0; i < 200; ++i) source.PlayOneShot(bang);
    source.clip = Tone(1);
    source.loop = true;
    source.Play();

    const auto [lowest, highest] = std::ranges::minmax(Audio::Render(0.3f));
    EXPECT_GT(highest, 0.5f);
    EXPECT_LE(std::max(highest, -lowest), 1.001f);
    // The bangs of 0.2 s have long ended in the half that is measured, so what is heard there is
    // the looping music.
    EXPECT_GT(Listen(4), 0.2f);
    source.Stop();
    EXPECT_LT(Listen(0.3f), 0.001f);
}

}  // namespace
}  // namespace engine
