/*
 * Makes notes by subtractive synthesis and mixes them. Render sums the voices of an instrument; in
 * AddVoice each runs from an Oscillator through a Resonator and is then scaled by its envelope. A
 * Mix gathers such notes with Add. Echo repeats what is there when it is called, so it belongs
 * after the notes it should repeat, and Finish comes last because it gives the samples away.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine::synth {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kPi = std::numbers::pi_v<float>;
// 19845 Hz, a little under half the sample rate. The cap keeps an oscillator's step below one half
// and the filter's tangent finite.
constexpr float kHighestPitch = 0.45f * kRate;
constexpr float kVibratoRate = 5.5f;
constexpr float kVibratoOnset = 0.35f;
constexpr float kFadeOutSeconds = 0.03f;
constexpr int kEchoRepeats = 3;
// Pitch, cutoff and decay change slowly, so they are worked out once for this many samples.
constexpr std::size_t kBlock = 16;

float Seconds(std::size_t samples) {
    return static_cast<float>(samples) / kRate;
}

// With `from` 3, the value starts at three times its size, is at about 1.74 times after `time`
// seconds, and settles at its own size.
float Swept(float value, const Sweep& sweep, float time) {
    return std::min(value * (1 + (sweep.from - 1) * std::exp(-time / sweep.time)), kHighestPitch);
}

float PitchAt(const Voice& voice, float notePitch, float time) {
    // Vibrato deepens from nothing over the first 0.35 seconds, so short notes hardly waver.
    const float depth = voice.vibrato * std::min(time / kVibratoOnset, 1.0f);
    const float wobble = 1 + depth * std::sin(2 * kPi * kVibratoRate * time);
    return Swept((voice.pitch > 0 ? voice.pitch : notePitch) * voice.ratio * wobble, voice.sweep, time);
}

// The product of three curves: a straight rise, a fall from 1 towards `sustain`, and a release
// that stays at 1 until `held` has passed. A note let go during its attack therefore fades from
// the level it had reached. Halfway through the release the square leaves a quarter. The
// envelope's times are divisors and must be above 0.
float LevelAt(const Envelope& envelope, float held, float time) {
    const float rise = std::min(time / envelope.attack, 1.0f);
    const float fall = std::exp(-std::max(time - envelope.attack, 0.0f) / envelope.decay);
    const float release = std::clamp(1 - (time - held) / envelope.release, 0.0f, 1.0f);
    return rise * std::lerp(envelope.sustain, 1.0f, fall) * release * release;
}

// Makes a wave one sample at a time. `step` is the share of a cycle that one sample covers.
class Oscillator {
public:
    float Next(Wave wave, float step) {
        phase += step;
        // One subtraction is enough, since a step is at most 0.45 of a cycle.
        if (phase >= 1) phase -= 1;
        switch (wave) {
            case Wave::Sine:
                return std::sin(2 * kPi * phase);
            case Wave::Triangle:
                return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Saw:
                return Saw(phase, step);
            case Wave::Square:
                // Two saws half a cycle apart differ by -1 in the first half and 1 in the second,
                // and both jumps come out already rounded.
                return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
            case Wave::Noise:
                return Noise();
        }
        return 0;
    }

private:
    // The jump is rounded off over two samples; a sharp one would fold back as out-of-tune whistles.
    static float Saw(float at, float step) {
        // `after` acts within one step past the jump and `before` within one step ahead of it.
        // Both sides meet at 0: at the start of a cycle the sum is -1 + 1, at its end 1 - 1.
        const float after = std::max(1 - at / step, 0.0f);
        const float before = std::max(1 - (1 - at) / step, 0.0f);
        return 2 * at - 1 + after * after - before * before;
    }

    // A xorshift generator of our own, so that making a sound never disturbs the game's chance.
    float Noise() {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<float>(noise) * 0x1p-31f - 1;
    }

    float phase = 0;
    // Any seed but 0 would work; from 0 the shifts would give 0 for ever. Each Oscillator starts
    // here, so a noise voice sounds the same at every rendering.
    std::uint32_t noise = 0x9e3779b9;
};

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Resonator {
public:
    // Changes the coefficients but leaves the two states alone, so the sound runs on unbroken from
    // block to block. `resonance` is a divisor and must be above 0.
    void Tune(const Filter& filter, float time) {
        pass = filter.pass;
        if (pass == Pass::All) return;
        slope = std::tan(kPi * Swept(filter.cutoff, filter.sweep, time) / kRate);
        damping = 1 / filter.resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    float Next(float input) {
        if (pass == Pass::All) return input;
        // `scale` solves the filter's feedback within the current sample, where using the last
        // sample's output would add a delay.
        const float band = scale * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (pass == Pass::Low) return low;
        return pass == Pass::Band ? band : input - damping * band - low;
    }

private:
    Pass pass = Pass::All;
    float slope = 0, damping = 0, scale = 0;
    float bandState = 0, lowState = 0;
};

void AddVoice(Samples& note, const Voice& voice, float pitch, float held) {
    // Rounds up to whole blocks: 0.1 seconds held and 0.04 of release are 6174 samples, so 386
    // blocks or 6176 samples.
    const std::size_t blocks = SampleCount(held + voice.envelope.release) / kBlock + 1;
    // The note may grow but not shrink, so a short voice cannot cut off a longer one added before
    // it.
    note.resize(std::max(note.size(), blocks * kBlock));

    Oscillator oscillator;
    Resonator resonator;
    for (std::size_t start = 0; start < blocks * kBlock; start += kBlock) {
        const float time = Seconds(start);
        const float step = PitchAt(voice, pitch, time) / kRate;
        float level = voice.gain * LevelAt(voice.envelope, held, time);
        // The level moves in a straight line to where the next block begins; jumps between blocks
        // would be heard as a buzz.
        const float change = (voice.gain * LevelAt(voice.envelope, held, Seconds(start + kBlock)) - level) / kBlock;
        resonator.Tune(voice.filter, time);
        for (float& sample : std::span(note).subspan(start, kBlock)) {
            sample += level * resonator.Next(oscillator.Next(voice.wave, step));
            level += change;
        }
    }
}

}  // namespace

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max<double>(seconds, 0) * AudioClip::kSampleRate));
}

Samples Render(const Instrument& instrument, float pitch, float seconds) {
    Samples note;
    for (const Voice& voice : instrument) AddVoice(note, voice, pitch, seconds);
    return note;
}

Mix::Mix(float seconds, Ending mixEnding) : samples(SampleCount(seconds)), ending(mixEnding) {}

void Mix::Add(float at, std::span<const float> sound, float gain) {
    // An empty mix would make the modulo below divide by zero.
    if (samples.empty()) return;
    std::size_t start = SampleCount(at);
    while (!sound.empty()) {
        // In a looping mix of 10 samples, a sound of 8 placed at 7 fills 7 to 9 and then 0 to 4.
        // With FadeOut the last 5 are dropped.
        if (ending == Ending::Loop) start %= samples.size();
        if (start >= samples.size()) return;
        const std::size_t count = std::min(sound.size(), samples.size() - start);
        for (std::size_t i = 0; i < count; ++i) samples[start + i] += gain * sound[i];
        sound = sound.subspan(count);
        start += count;
    }
}

void Mix::Echo(float delay, float feedback) {
    // Add writes into `samples`, so the repeats read from a copy; otherwise they would pick up one
    // another. A feedback of 0.5 gives gains of 0.5, 0.25 and 0.125.
    const Samples dry = samples;
    float gain = 1;
    for (int repeat = 1; repeat <= kEchoRepeats; ++repeat) {
        gain *= feedback;
        Add(delay * static_cast<float>(repeat), dry, gain);
    }
}

Samples Mix::Finish(float peak) && {
    if (ending == Ending::FadeOut) {
        const std::size_t fade = std::min(SampleCount(kFadeOutSeconds), samples.size());
        // Counts back from the end, so the last sample becomes exactly 0. This comes before the
        // search for the loudest sample, which must see the faded sound.
        for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= Seconds(i) / kFadeOutSeconds;
    }
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // A silent mix stays as it is, since there is no peak to divide by.
    if (loudest > 0) {
        for (float& sample : samples) sample *= peak / loudest;
    }
    return std::move(samples);
}

}  // namespace engine::synth
