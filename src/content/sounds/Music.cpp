/*
 * Writes the background tunes as text and turns them into table rows. A score has one chord for
 * each bar and a set of lines, which either name their notes or pick them by number from the bar's
 * chord, so an accompaniment of a bar or two can follow the whole tune. Track wraps a score in a
 * recipe that plays it, adds an echo and levels the result. Bars end with "|", and the words in a
 * bar share its time evenly.
 */
#include <initializer_list>
#include <utility>

#include "content/sounds/Instruments.h"
#include "content/sounds/SoundTables.h"
#include "engine/audio/Score.h"

namespace content {

using namespace engine::synth;
using namespace instruments;

namespace {

constexpr float kPeak = 0.9f;
// Counted in beats, so that the echo stays in rhythm at any tempo: at 144 beats a minute half a
// beat is about 0.21 seconds, at 108 about 0.28.
constexpr float kEchoBeats = 0.5f;
constexpr float kEchoFeedback = 0.2f;

// Notes 1 and 2 of a chord are the bass's root and fifth; 3 to 5 are its triad, kept near middle C.
constexpr auto kA = "A2 E3 A3 C#4 E4";
constexpr auto kAm = "A2 E3 A3 C4 E4";
// The fifth lies below the root here, as in the chords on B, C and D. That keeps all the bass
// notes between E2 and E3, so the line never leaps out of its range.
constexpr auto kBb = "Bb2 F2 Bb3 D4 F4";
constexpr auto kBm = "B2 F#2 B3 D4 F#4";
// Note 3 is the lowest of the triad and not always its root: here it is G3. The inversions keep
// the harp and strings from jumping when the chord changes.
constexpr auto kC = "C3 G2 G3 C4 E4";
constexpr auto kD = "D3 A2 A3 D4 F#4";
constexpr auto kDm = "D3 A2 A3 D4 F4";
constexpr auto kEm = "E2 B2 G3 B3 E4";
constexpr auto kF = "F2 C3 A3 C4 F4";
constexpr auto kG = "G2 D3 G3 B3 D4";
constexpr auto kGm = "G2 D3 G3 Bb3 D4";

// Strings eight-bar strains together.
std::vector<std::string> Form(std::initializer_list<std::vector<std::string>> strains) {
    // One entry is one bar, so the number of entries sets how many bars the written-out melodies
    // have to fill.
    std::vector<std::string> chords;
    for (const auto& strain : strains) chords.insert(chords.end(), strain.begin(), strain.end());
    return chords;
}

// `bars` has to end with "|", or the last bar of one copy would run into the first of the next.
// Repeated(".|", 8) gives eight bars of rest.
std::string Repeated(const std::string& bars, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += bars;
    return all;
}

// An evening waltz in G major for flute and harp.
Score MenuTune() {
    // Four rows of eight bars, matching the four strains below. A bar of six words moves in half
    // beats, one of three in whole beats, and a single word lasts the whole bar.
    const std::string melody =
        "B4 - - C5 D5 - | A4 - F#4 | G4 - - A4 B4 - | E5 | D5 - - E5 D5 - | C5 - - B4 G4 - | A4 B4 C5 | A4 - . |"
        "B4 - - C5 D5 - | F#5 - D5 | E5 - - F#5 G5 - | D5 - B4 | C5 - - E5 C5 - | A4 - - G4 F#4 - | G4 | - . B4 |"
        "E5 - - F#5 G5 - | F#5 D5 B4 | E5 - - D5 C5 - | D5 - B4 | C5 - - D5 E5 - | B4 - G4 | E4 G4 C5 | A4 - . |"
        "E5 - - F#5 G5 - | B5 - F#5 | G5 - - F#5 E5 - | D5 - B4 | A4 C5 E5 | G5 - E5 | D5 | - . A4 |";
    // 7 + 1 + 6 + 1 + 1 = 16 bars, half the tune: the bell answers in bar 8, on the D chord, and
    // in bars 15 and 16, on G.
    const std::string chimes = Repeated(".|", 7) + ". D6 F#6 |" + Repeated(".|", 6) + ". B5 D6 | G6 . . |";
    return {.beatsPerMinute = 126,
            .beatsPerBar = 3,
            .chords = Form({{kG, kD, kEm, kC, kG, kC, kAm, kD},
                            {kG, kBm, kC, kG, kAm, kD, kG, kG},
                            {kEm, kBm, kC, kG, kAm, kEm, kC, kD},
                            {kEm, kBm, kC, kG, kAm, kC, kD, kD}}),
            .lines = {{Flute(), 0.6f, melody},
                      {Bell(), 0.13f, chimes},
                      {Harp(), 0.3f, "3 4 5 4 5 4 | 3 4 5 3 4 5"},
                      {Strings(), 0.07f, "3+4+5"},
                      {Bass(), 0.3f, "1 - . | 1 - 2"},
                      {Kick(), 0.3f, "x . . | o . ."},
                      {Shaker(), 0.1f, ". . x . x o"}}};
}

// A bouncing work song in C major: the marimba has the verse and the flute the bridge.
Score BuildTune() {
    // Opening, question, opening and answer make 16 bars of verse. In the 8 bars of bridge the
    // marimba drops to chord notes, while the flute, which has rested for 16 bars, takes over.
    // Both lines come to the 24 bars of the chords.
    const std::string opening = "E5 . G5 E5 . C5 D5 E5 | C5 . A4 . . A4 C5 E5 | F5 . A5 F5 . C5 D5 F5 | D5 . B4 G4 |";
    const std::string question = "E5 . G5 E5 . C5 D5 E5 | G5 . B5 G5 . E5 G5 . | A5 G5 F5 . C5 . F5 E5 | D5 . . G4 |";
    const std::string answer = "A4 C5 F5 A5 . A5 G5 F5 | E5 G5 E5 C5 | D5 . G5 . B4 . D5 . | C5 G4 C5 . |";
    const std::string bridge =
        "A4 - - - C5 - F5 E5 | D5 - B4 G4 | G4 - - - B4 - E5 D5 | C5 - A4 . |"
        "F5 - - E5 D5 - A4 - | E5 - - D5 C5 - G4 - | A4 C5 F5 E5 | D5 - - . |";
    return {.beatsPerMinute = 108,
            .chords = Form({{kC, kAm, kF, kG, kC, kEm, kF, kG},
                            {kC, kAm, kF, kG, kF, kC, kG, kC},
                            {kF, kG, kEm, kAm, kDm, kC, kF, kG}}),
            .lines = {{Marimba(), 0.6f, opening + question + opening + answer + Repeated(". . . . . 3 4 5 |", 8)},
                      {Flute(), 0.45f, Repeated(".|", 16) + bridge},
                      {Harp(), 0.16f, ". . 3+4+5 . . . 3+4+5 . | . . 3+4+5 . . 3+4+5 . 3+4+5"},
                      {Strings(), 0.045f, Repeated(".|", 8) + Repeated("3+4+5 |", 16)},
                      {Bass(), 0.36f, "1 - . . 2 - . . | 1 - . 1 2 - . ."},
                      {Kick(), 0.35f, "x . o ."},
                      {WoodBlock(), 0.15f, Repeated(". x . x |", 3) + ". . x . . o x o"},
                      {Shaker(), 0.09f, "o x o x o x o x"}}};
}

// A galloping march in D minor for horns and drums.
Score BattleTune() {
    // The horns play 4 + 4 + 4 + 4 + 8 bars and rest for the last 8, where the bell enters with
    // the lull after 24 bars of rest. A bar added to one part has to be added to the other as
    // well.
    const std::string call =
        "D4 - - A4 A4 - G4 A4 | F4 - E4 F4 D4 - - . | F4 - - Bb4 Bb4 - C5 D5 | C5 - G4 - E4 - G4 - |";
    const std::string question = "D4 - - A4 A4 - C5 D5 | C5 - A4 F4 | G4 - - A4 Bb4 - G4 - | A4 - - . |";
    const std::string answer = "D5 - - C5 Bb4 - G4 - | A4 - F4 D4 | E4 - - A4 C#5 - E5 - | D5 - - . |";
    const std::string rally =
        "D5 - - - - - C5 Bb4 | C5 - A4 - | Bb4 - - - - - A4 G4 | A4 - F4 - |"
        "F4 - Bb4 - D5 - F5 - | E5 - - D5 C5 - E5 - | E5 - C#5 - | A4 - - . |";
    const std::string lull =
        "D6 A5 F5 A5 | D6 - E6 F6 | D6 Bb5 F5 Bb5 | D6 - C6 Bb5 | Bb5 G5 D5 G5 | Bb5 - C6 D6 | C#6 A5 E5 A5 | E6 - C#6 "
        "- |";
    // Seven bars, which the one-bar fill completes to eight. Three rounds cover the horns' 24
    // bars, and the thin pattern with its own fill covers the lull, 32 in all. The cymbal's eight
    // bars likewise mark the start of each strain.
    const std::string march = Repeated(". x . x | . . x . . . x o |", 3) + ". x . x |";
    const std::string fill = ". . . . x . . . x . o o x o x x |";
    return {.beatsPerMinute = 144,
            .chords = Form({{kDm, kDm, kBb, kC, kDm, kF, kGm, kA},
                            {kDm, kDm, kBb, kC, kGm, kDm, kA, kDm},
                            {kBb, kF, kGm, kDm, kBb, kC, kA, kA},
                            {kDm, kDm, kBb, kBb, kGm, kGm, kA, kA}}),
            .lines = {{Horn(), 0.56f, call + question + call + answer + rally + Repeated(".|", 8)},
                      {Bell(), 0.36f, Repeated(".|", 24) + lull},
                      {Harp(), 0.22f, "3 . 5 4 3 . 5 4 3 . 5 4 5 . 4 ."},
                      {Strings(), 0.08f, "3+4+5"},
                      {Bass(), 0.27f, "1 1 1 1 1 1 2 1"},
                      {Kick(), 0.55f, "x . . o x . . . | x . . o x o . ."},
                      {Snare(), 0.4f, Repeated(march + fill, 3) + Repeated(". . o . |", 7) + fill},
                      {Shaker(), 0.1f, "x o x o x o x o"},
                      {Cymbal(), 0.16f, "x |" + Repeated(".|", 7)}}};
}

// The call to arms. It fills the three seconds before the march, and ends on the chord that leads into it.
Score BattleFanfare() {
    // The second horn keeps the first one's rhythm but picks its notes from the chord: 4+5 is D4
    // and F4 in the first bar, and 3+5 is A3 and E4 in the second. Both fall silent on the last
    // beat, to leave a breath before the march.
    return {.beatsPerMinute = 144,
            .chords = {kDm, kA},
            .lines = {{Horn(), 0.4f, "D4 - D4 D4 A4 - - - F4 - A4 - D5 - - - | C#5+E5 - - ."},
                      {Horn(), 0.22f, "3 - 3 3 4+5 - - - 3 - 5 - 5 - - - | 3+5 - - ."},
                      {Timpani(), 0.3f, "1 2 1 1 | 1 . . . 1 1 1 1 1 1 1 1 . . . ."},
                      {Snare(), 0.3f, "x . o o x . . . x . o o x . o o | x . . . o o o o o o x x x . . ."},
                      {Cymbal(), 0.18f, ". | x"}}};
}

SoundRow Track(const std::string& name, float volume, Score score, Ending ending = Ending::Loop) {
    // Has to be read before the score is moved into the recipe below, which leaves `score` without
    // its contents.
    const float seconds = score.Seconds();
    auto recipe = [tune = std::move(score), ending] {
        Mix mix(tune.Seconds(), ending);
        tune.PlayInto(mix);
        // The echo needs the notes already in the mix, and it adds to their level, so it comes
        // after PlayInto and before Finish sets the peak.
        mix.Echo(kEchoBeats * tune.BeatSeconds(), kEchoFeedback);
        return std::move(mix).Finish(kPeak);
    };
    // `loop` follows from the same `ending` that the mix was given, so a row cannot loop a clip
    // that was made to fade out.
    return {.name = name,
            .clip = engine::MakeShared<engine::AudioClip>(name, seconds, std::move(recipe)),
            .volume = volume,
            .loop = ending == Ending::Loop};
}

}  // namespace

// The fanfare is the one track that fades out, as it plays once to lead into the march; the others
// loop. Finish gives all four the same peak, so the volumes here set their balance.
std::vector<SoundRow> MusicTable() {
    return {
        Track("bgm_menu_A", 0.28f, MenuTune()),
        Track("bgm_menu_B", 0.34f, BuildTune()),
        Track("bgm_battle_start", 0.45f, BattleFanfare(), Ending::FadeOut),
        Track("bgm_battle_B", 0.36f, BattleTune()),
    };
}

}  // namespace content
