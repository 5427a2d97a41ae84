/*
 * Describes the game's short sounds as data and turns them into table rows. Small voice builders
 * such as Bloop, Thump and Whoosh are combined into instruments, strands play these as phrases,
 * and Effect wraps a list of strands into a clip with a recipe that mixes them. Four groups of
 * rows, for the menu, the base, battles and jingles, are joined by SoundTable. A new sound needs
 * just one more Effect row in the group it suits.
 */
#include <utility>

#include "content/sounds/Instruments.h"
#include "content/sounds/SoundTables.h"
#include "engine/audio/Score.h"

namespace content {

using namespace engine::synth;
using namespace instruments;
using enum Wave;

namespace {

// Every clip peaks here, so the table's volumes alone set the balance.
constexpr float kPeak = 0.9f;

// One strand of an effect: a phrase of notes or drum strokes spread over `seconds`.
struct Strand {
    // Voices in one instrument sound together on each stroke; sounds that need their own start,
    // rhythm or loudness go into separate strands.
    Instrument instrument;
    float seconds;
    // A single stroke, which is enough for most hits and clicks.
    std::string words = "x";
    // When the strand starts, in seconds from the start of the clip.
    float at = 0;
    float gain = 1;
};

// `seconds` is the length of the whole clip, while each strand has its own length and start. A
// strand's start plus its length should stay within the clip, with some room for the last note to
// ring.
SoundRow Effect(const std::string& name, float volume, float seconds, std::vector<Strand> strands) {
    // The recipe owns its strands, so it stays usable after Effect has returned.
    auto recipe = [seconds, all = std::move(strands)] {
        Mix mix(seconds);
        for (const Strand& strand : all) {
            PlayPhrase(mix, strand.instrument, strand.words, strand.at, strand.seconds, strand.gain);
        }
        return std::move(mix).Finish(kPeak);
    };
    return {.name = name, .clip = engine::MakeShared<engine::AudioClip>(name, seconds, recipe), .volume = volume};
}

// A bubble that slides up to `pitch`.
Voice Bloop(float pitch, float decay) {
    // The sweep's first number is a ratio to the final pitch: Bloop(760, ...) starts at 0.45 * 760
    // = 342 and gets there in half the decay time.
    return {.pitch = pitch, .sweep = {0.45f, decay / 2}, .envelope = {.decay = decay}};
}

// A blow that drops down to `pitch`.
Voice Thump(float pitch, float decay) {
    // Thump(200, 0.04f) starts at 2.6 * 200 = 520 and falls within a third of the decay, so the
    // drop is heard as a knock and not as a slide.
    return {.wave = Triangle, .pitch = pitch, .sweep = {2.6f, decay / 3}, .envelope = {.decay = decay}};
}

// The short burst of noise at the start of a hit.
Voice Crack(float pitch, float decay, float gain) {
    // Noise has no pitch of its own, so `pitch` sets the middle of the band that the filter lets
    // through.
    return {.wave = Noise,
            .gain = gain,
            .envelope = {.attack = 0.001f, .decay = decay},
            .filter = {Pass::Band, pitch, {}, 1.2f}};
}

// Rushing air that swells for `swell` while its pitch slides.
Voice Whoosh(float from, float to, float swell, float gain = 1) {
    // The filter slides, not the noise. Its start is given as a ratio, so Whoosh(400, 1900, 0.06f)
    // starts at 400 / 1900 of 1900, which is 400, and arrives after 0.09 seconds.
    return {.wave = Noise,
            .gain = gain,
            .envelope = {.attack = swell, .decay = swell},
            .filter = {Pass::Band, to, {from / to, 1.5f * swell}, 2.2f}};
}

// A blast that starts bright and darkens into a rumble.
Voice Blast(float brightness, float decay, float gain) {
    // Where every blast ends up. Dividing `brightness` by it gives the filter's starting ratio:
    // 2600 / 280 is about 9.3.
    constexpr float kRumble = 280;
    return {.wave = Noise,
            .gain = gain,
            .envelope = {.decay = decay, .release = decay},
            .filter = {Pass::Low, kRumble, {brightness / kRumble, decay / 2}}};
}

// A small bright ring, as of a coin.
Instrument Chink() {
    // Neither voice sets a pitch, so the phrase has to name the notes. The ratio of 2.4 is not a
    // whole number, which makes the ring metallic.
    return {{.envelope = {.decay = 0.07f, .release = 0.15f}},
            {.gain = 0.25f, .ratio = 2.4f, .envelope = {.decay = 0.03f}}};
}

// Wood struck hard enough to split.
Instrument Knock(float pitch) {
    // The noise is centred five times above the thump, so Knock(230) cracks at 1150 and one number
    // tunes both.
    return {Thump(pitch, 0.035f), Crack(5 * pitch, 0.018f, 1.8f)};
}

// Unlike in Whoosh, `from` is a ratio and not a pitch: Buzz(140, 9, ...) starts at 1260.
Voice Buzz(float pitch, float from, float decay, float gain) {
    return {.wave = Saw,
            .gain = gain,
            .pitch = pitch,
            .sweep = {from, decay / 2},
            .envelope = {.decay = decay},
            .filter = {Pass::Low, 1600}};
}

// Later strands are timed against earlier ones. In sfx_ui_upgrade the bell enters at 0.24, just as
// the marimba's 0.24 seconds end, so a change to one needs a change to the other.
std::vector<SoundRow> MenuSounds() {
    return {
        Effect("Click", 0.35f, 0.1f, {{{Bloop(760, 0.018f), Crack(2400, 0.004f, 0.4f)}, 0.08f}}),
        Effect("Popup", 0.32f, 0.25f, {{{Bloop(620, 0.04f)}, 0.15f}, {{Bloop(930, 0.04f)}, 0.15f, "x", 0.06f, 0.7f}}),
        Effect("sfx_ui_popup", 0.3f, 0.35f,
               {{{Whoosh(400, 1900, 0.06f)}, 0.25f}, {{Bloop(660, 0.05f)}, 0.22f, "x", 0.07f}}),
        Effect("sfx_ui_switch_tab", 0.3f, 0.18f,
               {{{Whoosh(900, 2200, 0.025f, 0.6f)}, 0.12f}, {WoodBlock(), 0.1f, "x", 0.03f}}),
        Effect("sfx_ui_button_resource_B", 0.22f, 0.22f, {{Chink(), 0.1f, "G5"}, {WoodBlock(), 0.05f, "o"}}),
        Effect("sfx_ui_upgrade", 0.38f, 0.9f,
               {{Marimba(), 0.24f, "C5 E5 G5 C6"}, {Bell(), 0.3f, "C6+G6", 0.24f, 0.45f}}),
        Effect("Collect", 0.22f, 0.32f, {{Chink(), 0.18f, "G5 D6 -"}}),
        Effect("Reward_Collected", 0.45f, 1.3f,
               {{Knock(190), 0.1f},
                {Harp(), 0.3f, "G4 B4 D5 G5 B5", 0.05f},
                {Bell(), 0.5f, "G5+B5+D6", 0.36f, 0.4f},
                {Chink(), 0.55f, "G6 D6 B6 G6 . D7 . B6", 0.42f, 0.3f}}),
        Effect("sfx_card_merge", 0.32f, 0.75f,
               {{{Whoosh(700, 3200, 0.05f, 0.6f)}, 0.25f}, {Bell(), 0.2f, "E5 G5 C6+E6", 0.02f, 0.7f}}),
    };
}

// In sfx_ui_building all three strands have twelve steps over 1.8 seconds, 0.15 each. The higher
// knock falls where the lower one rests, and the chink plays E6 with the lower and G6 with the
// higher, so the step counts must stay equal.
std::vector<SoundRow> BaseSounds() {
    return {
        Effect("sfx_place_pipe", 0.42f, 0.22f,
               {{{Thump(200, 0.04f), Crack(1500, 0.008f, 0.8f)}, 0.15f}, {WoodBlock(), 0.1f, "o", 0.055f}}),
        Effect("Merge", 0.4f, 0.8f,
               {{{Bloop(392, 0.05f)}, 0.15f}, {Marimba(), 0.16f, "C5 G5", 0.06f}, {Bell(), 0.2f, "C6+E6", 0.2f, 0.5f}}),
        Effect("sfx_spawn_troop", 0.14f, 0.16f, {{{Bloop(523, 0.032f)}, 0.13f}}),
        Effect("Fly", 0.09f, 0.26f, {{{Whoosh(600, 1800, 0.05f, 1.5f), Bloop(784, 0.06f)}, 0.24f}}),
        Effect("sfx_chop_tree", 0.42f, 0.28f, {{Knock(230), 0.15f}, {{Crack(3200, 0.05f, 0.2f)}, 0.2f, "x", 0.03f}}),
        // Hammering for as long as a building takes to go up.
        Effect("sfx_ui_building", 0.34f, 1.9f,
               {{Knock(260), 1.8f, "x . x . . . x . x . . ."},
                {Knock(330), 1.8f, ". . . . x . . . . . x o"},
                {Chink(), 1.8f, "E6 . E6 . G6 . E6 . E6 . G6 .", 0, 0.12f}}),
        Effect("sfx_summon_hero", 0.42f, 1.1f,
               {{{Thump(110, 0.08f), Whoosh(500, 3000, 0.1f, 0.5f)}, 0.5f},
                {Horn(), 0.5f, "G4 C5+E4+G4 - -", 0.02f, 0.35f},
                {Bell(), 0.3f, "C6 E6 G6", 0.18f, 0.3f}}),
        Effect("sfx_land_expanding", 0.36f, 1.6f,
               {{{Whoosh(200, 1500, 0.3f, 0.8f)}, 1.4f},
                {Harp(), 0.9f, "C4 E4 G4 C5 D5 E5 G5 C6", 0.1f, 0.7f},
                {Strings(), 1.1f, "C3+G3+E4", 0, 0.16f}}),
        Effect("sfx_building_destroy", 0.5f, 1.2f,
               {{{Thump(70, 0.16f), Blast(2600, 0.28f, 3)}, 0.9f},
                {Knock(170), 0.8f, "x . x o . . o .", 0.1f, 0.45f},
                {Knock(290), 0.8f, ". x . . o . . o", 0.13f, 0.3f}}),
    };
}

// Five copies of each of these can sound at once, so they are short, dull and quiet.
std::vector<SoundRow> BattleSounds() {
    // Volumes here run from 0.14 to 0.3 and no clip lasts longer than 0.75 seconds.
    return {
        Effect("sfx_eff_arrow_shoot", 0.14f, 0.2f,
               {{{Buzz(240, 1.6f, 0.03f, 0.6f), Whoosh(3000, 1100, 0.03f)}, 0.17f}}),
        Effect("sfx_eff_flesh_hit", 0.16f, 0.15f, {{{Thump(150, 0.03f), Crack(750, 0.025f, 2)}, 0.12f}}),
        Effect("sfx_eff_shuriken_shoot", 0.16f, 0.36f,
               {{{Whoosh(2800, 1400, 0.02f)}, 0.3f, "x x o o"}, {Chink(), 0.1f, "A6", 0, 0.15f}}),
        Effect("sfx_eff_fireball_shoot", 0.18f, 0.45f, {{{Whoosh(1400, 380, 0.08f), Blast(1000, 0.1f, 1)}, 0.38f}}),
        Effect("sfx_eff_fireball_explode", 0.22f, 0.6f,
               {{{Thump(85, 0.08f), Blast(3000, 0.13f, 3)}, 0.45f},
                {{Crack(2400, 0.006f, 0.35f)}, 0.36f, "x . o x . o . o", 0.08f}}),
        Effect("sfx_eff_lightning_master", 0.2f, 0.55f,
               {{{Crack(3000, 0.02f, 1.1f), Buzz(140, 9, 0.03f, 0.6f)}, 0.17f, "x o x o"},
                {{Blast(1500, 0.13f, 2.2f)}, 0.4f, "x", 0.04f}}),
        Effect("Bazoka_SFX", 0.26f, 0.45f,
               {{{Thump(95, 0.08f), Blast(1800, 0.08f, 2.4f), Crack(900, 0.012f, 1)}, 0.36f}}),
        Effect("sfx_zombie_explode", 0.3f, 0.75f,
               {{{Thump(75, 0.11f), Blast(2000, 0.16f, 3), Buzz(80, 3, 0.1f, 0.35f)}, 0.6f},
                {{Bloop(330, 0.025f)}, 0.4f, "x . o . . o", 0.1f, 0.4f},
                {{Bloop(470, 0.02f)}, 0.4f, ". x . . o .", 0.1f, 0.3f}}),
    };
}

// The horns and timpani of Level_Complete have 16 steps over 2.2 seconds, 0.1375 each. The last
// chord falls on the tenth step, at 9 * 0.1375 = 1.24, which is where the cymbal is set; adding
// steps or changing the length means moving the cymbal and the bell too.
std::vector<SoundRow> Jingles() {
    return {
        Effect("sfx_ui_alert", 0.45f, 2.3f,
               {{Horn(), 1.9f, "D4+A3 - Eb4+Bb3 . D4+A3 - Eb4+Bb3 -", 0, 0.5f}, {Timpani(), 1.9f, "D2 D2"}}),
        Effect("Level_Complete", 0.6f, 2.8f,
               {{Horn(), 2.2f, "G4 C5 E5 G5 - E5 F5 - A5 G5 - - - - - -", 0, 0.5f},
                {Horn(), 2.2f, ". . . C4+E4 - - F4+A4 - - C4+E4+C5 - - - - - -", 0, 0.25f},
                {Timpani(), 2.2f, ". . . C3 . . F2 . G2 C3 - - - - - -", 0, 0.5f},
                {Cymbal(), 0.8f, "x", 1.24f, 0.2f},
                {Bell(), 0.6f, "C6 E6 G6 C7", 1.3f, 0.18f}}),
        Effect("Game_Over", 0.5f, 3,
               {{Horn(), 2.5f, "A4 G4 F4 E4 D4 - - -", 0, 0.5f},
                {Strings(), 2.5f, "G3+Bb3 A3+C#4 D3+F3+A3 -", 0, 0.2f},
                {Timpani(), 2.5f, "G2 A2 D2 -", 0, 0.5f}}),
    };
}

}  // namespace

std::vector<SoundRow> SoundTable() {
    std::vector<SoundRow> table;
    // The elements of an initializer list are const, so the rows are copied into the table, not
    // moved. They keep the order of the groups.
    for (const auto& group : {MenuSounds(), BaseSounds(), BattleSounds(), Jingles()}) {
        table.insert(table.end(), group.begin(), group.end());
    }
    return table;
}

}  // namespace content
