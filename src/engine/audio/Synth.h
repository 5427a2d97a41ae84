#pragma once

#include <cstddef>
#include <span>
#include <vector>

// A small subtractive synthesiser. It keeps no state, so recipes may run on any thread and always sound the same.
// Times are in seconds and pitches in hertz.
namespace engine::synth {

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class Pass { All, Low, Band, High };

// A value that starts at `from` times its own size and settles, covering about two thirds of the way in `time`.
struct Sweep {
    float from = 1;
    float time = 0.05f;
};

// Loudness rises over `attack`, sinks towards `sustain` at the pace of `decay`, and is gone `release` after the note.
struct Envelope {
    float attack = 0.003f;
    float decay = 0.1f;
    float sustain = 0;
    float release = 0.04f;
};

struct Filter {
    Pass pass = Pass::All;
    float cutoff = 1000;
    Sweep sweep = {};
    float resonance = 0.7f;
};

// One oscillator with its own loudness and tone.
struct Voice {
    Wave wave = Wave::Sine;
    float gain = 1;
    float pitch = 0;  // 0 follows the note; drums and effects fix their own.
    float ratio = 1;  // Multiplies the pitch, for overtones and detuning.
    Sweep sweep = {};
    float vibrato = 0;  // As a fraction of the pitch.
    Envelope envelope = {};
    Filter filter = {};
};

// Voices that sound together.
using Instrument = std::vector<Voice>;

std::size_t SampleCount(float seconds);

// One note held for `seconds`, followed by its release.
Samples Render(const Instrument& instrument, float pitch, float seconds);

// What becomes of sound that rings on past the end of a mix.
enum class Ending { FadeOut, Loop };

// A stretch of time that notes are added to. A looping mix carries their tails round to its start, so it has no seam.
class Mix {
public:
    explicit Mix(float seconds, Ending mixEnding = Ending::FadeOut);

    void Add(float at, std::span<const float> sound, float gain = 1);
    // Repeats everything added so far, each repeat `feedback` times as loud as the one before.
    void Echo(float delay, float feedback);
    // The result, scaled so that its loudest sample is `peak`.
    Samples Finish(float peak) &&;

private:
    Samples samples;
    Ending ending;
};

}  // namespace engine::synth
