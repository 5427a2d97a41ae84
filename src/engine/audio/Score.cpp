/*
 * Reads music written as words and adds it to a Mix. A Player first turns bars into timed notes
 * and then renders and places them. All bars of a line are read before any of it sounds, because a
 * hold at the start of a bar can still lengthen notes of the bar before. A word that cannot be
 * read throws during reading, before anything of its line reaches the mix.
 */
#include "engine/audio/Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace engine::synth {
namespace {

constexpr float kConcertPitch = 440;
// A4 counted in semitones from C0, the same scale that NotePitch counts in.
constexpr int kConcertSemitone = 4 * 12 + 9;
constexpr float kSoftStroke = 0.45f;
// Notes end a little early, so that repeated ones stay apart.
constexpr float kHeldShare = 0.92f;

[[noreturn]] void RejectWord(std::string_view word) {
    throw std::invalid_argument("Not a note: " + std::string(word));
}

bool IsDigit(char letter) {
    return std::isdigit(static_cast<unsigned char>(letter)) != 0;
}

// Empty pieces are dropped, so doubled separators count as one. The pieces are views into `text`,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Reads bars one after another and plays them on one instrument.
class Player {
public:
    // In a bar of 2 seconds, "C5 - . E5" has steps of 0.5: C5 lasts 1 second, then comes a rest,
    // and E5 starts at 1.5. `firstHeld` marks the first note of the last word and survives between
    // calls, which lets "-" reach back over a bar line.
    void Read(std::string_view bar, std::string_view chord, float at, float seconds) {
        const auto words = Split(bar, ' ');
        const float step = seconds / static_cast<float>(words.size());
        for (const std::string_view word : words) {
            if (word == "-") {
                for (std::size_t i = firstHeld; i < notes.size(); ++i) notes[i].seconds += step;
            } else {
                // A rest moves the mark too, so a "-" after "." holds nothing.
                firstHeld = notes.size();
                if (word != ".") Strike(word, chord, at, step);
            }
            at += step;
        }
    }

    // A tune uses few different notes many times over, so each is rendered once.
    void PlayInto(Mix& mix, const Instrument& instrument, float gain) const {
        std::map<std::pair<float, float>, Samples> rendered;
        for (const Note& note : notes) {
            Samples& sound = rendered[{note.pitch, note.seconds}];
            // An empty entry means that this pair of pitch and length has not been rendered yet.
            if (sound.empty()) sound = Render(instrument, note.pitch, note.seconds * kHeldShare);
            mix.Add(note.at, sound, gain * note.gain);
        }
    }

private:
    struct Note {
        float at, seconds, pitch, gain;
    };

    static float PitchOf(std::string_view name, std::string_view chord) {
        // Drum strokes name no pitch; this one serves voices that do not fix their own.
        if (name == "x" || name == "o") return kConcertPitch;
        if (name.size() != 1 || !IsDigit(name[0])) return NotePitch(name);
        const auto tones = Split(chord, ' ');
        // With the chord "C3 G3 E4", "3" gives index 2 and so E4. A "0" wraps round to a huge
        // index and is refused below.
        const auto index = static_cast<std::size_t>(name[0] - '1');
        if (index >= tones.size()) RejectWord(name);
        return NotePitch(tones[index]);
    }

    void Strike(std::string_view word, std::string_view chord, float at, float seconds) {
        for (const std::string_view name : Split(word, '+')) {
            notes.push_back({at, seconds, PitchOf(name, chord), name == "o" ? kSoftStroke : 1});
        }
    }

    std::vector<Note> notes;
    std::size_t firstHeld = 0;
};

}  // namespace

float NotePitch(std::string_view name) {
    // The place of a letter is its distance from C in semitones: D is at 2, F at 5, B at 11. The
    // spaces stand for the sharps, which is why a space as a name has to be refused.
    constexpr std::string_view kSemitones = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3 || !IsDigit(name.back())) RejectWord(name);
    const std::size_t letter = kSemitones.find(name[0]);
    if (letter == std::string_view::npos || name[0] == ' ') RejectWord(name);

    int semitone = 12 * (name.back() - '0') + static_cast<int>(letter);
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b') RejectWord(name);
        semitone += name[1] == '#' ? 1 : -1;
    }
    // "Bb2" is 24 + 11 - 1 = 34, 23 semitones below A4, or about 116.5 Hz.
    return kConcertPitch * std::exp2(static_cast<float>(semitone - kConcertSemitone) / 12);
}

void Score::PlayInto(Mix& mix) const {
    for (const Line& line : lines) {
        const auto bars = Split(line.bars, '|');
        // Skipping an empty line also keeps the modulo below from dividing by zero.
        if (bars.empty()) continue;
        Player player;
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            player.Read(bars[bar % bars.size()], chords[bar], static_cast<float>(bar) * BarSeconds(), BarSeconds());
        }
        player.PlayInto(mix, line.instrument, line.gain);
    }
}

void PlayPhrase(Mix& mix, const Instrument& instrument, std::string_view words, float at, float seconds, float gain) {
    Player player;
    // There is no chord here, so a digit in a phrase is refused.
    player.Read(words, {}, at, seconds);
    player.PlayInto(mix, instrument, gain);
}

}  // namespace engine::synth
