#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine::synth {

// The pitch of a note such as "A4", "F#3" or "Bb2". Throws std::invalid_argument for anything else.
float NotePitch(std::string_view name);

// One instrument's share of a score. `bars` are separated by '|' and start over when they run out. The words of a bar
// divide it evenly, so four words are quarter notes and eight are eighths:
//
//   C5      that note               3      the third note of this bar's chord
//   C5+E5   several at once         x, o   a hard and a soft drum stroke
//   -       hold the last word      .      rest
struct Line {
    Instrument instrument;
    float gain = 1;
    std::string bars;
};

// A piece of music: a chord for each bar, and the lines played over them.
struct Score {
    float beatsPerMinute = 120;
    int beatsPerBar = 4;
    std::vector<std::string> chords = {};  // Each lists its notes, as in "C3 G3 E4".
    std::vector<Line> lines = {};

    float BeatSeconds() const { return 60 / beatsPerMinute; }
    float BarSeconds() const { return BeatSeconds() * static_cast<float>(beatsPerBar); }
    float Seconds() const { return BarSeconds() * static_cast<float>(chords.size()); }

    // Throws std::invalid_argument for a word it cannot read.
    void PlayInto(Mix& mix) const;
};

// Plays one bar of words, in the notation of `Line`, from `at` for `seconds`.
void PlayPhrase(Mix& mix, const Instrument& instrument, std::string_view words, float at, float seconds,
                float gain = 1);

}  // namespace engine::synth
