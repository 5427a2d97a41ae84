/*
 * Defines the instruments as lists of voices that sound together, each with its own wave, envelope
 * and filter. Tuned ones leave the pitch to the notes and place their voices by ratio, while drums
 * fix a pitch or use filtered noise and are played with strokes. Changing one alters both the
 * music and the effects that use it.
 */
#include "content/sounds/Instruments.h"

namespace content::instruments {

using namespace engine::synth;
using enum Wave;

namespace {

// One overtone of something struck, which dies away by itself.
Voice Overtone(float ratio, float gain, float decay) {
    // The release is twice the decay, so a note that is let go early still rings out: 0.28 gives
    // 0.56.
    return {.gain = gain, .ratio = ratio, .envelope = {.decay = decay, .release = 2 * decay}};
}

// Two copies of a voice slightly out of tune, which sound like several players. They differ in loudness so that
// they never cancel out.
Instrument Doubled(const Voice& voice) {
    // At 440 the copy is 2.2 higher, a slow beat. With gains of 1 and 0.45 the sum swings between
    // 0.55 and 1.45, so it never reaches zero.
    Voice second = voice;
    second.ratio *= 1.005f;
    second.gain *= 0.45f;
    return {voice, second};
}

}  // namespace

Instrument Flute() {
    // The tone and its octave share this envelope and so swell as one; the noise has a shorter
    // one, for the puff at the start.
    const Envelope breath{.attack = 0.045f, .decay = 0.5f, .sustain = 0.7f, .release = 0.16f};
    return {
        {.wave = Triangle, .vibrato = 0.005f, .envelope = breath, .filter = {Pass::Low, 3200}},
        {.gain = 0.16f, .ratio = 2, .vibrato = 0.005f, .envelope = breath},
        {.wave = Noise, .gain = 0.05f, .envelope = {.attack = 0.02f, .decay = 0.06f}, .filter = {Pass::Band, 2200}}};
}

Instrument Horn() {
    // A note starts 2% flat and slides up in 0.02 seconds, while the filter opens from 0.3 * 1700
    // = 510, like a player's attack.
    return Doubled({.wave = Saw,
                    .sweep = {0.98f, 0.02f},
                    .vibrato = 0.004f,
                    .envelope = {.attack = 0.025f, .decay = 0.25f, .sustain = 0.7f, .release = 0.12f},
                    .filter = {Pass::Low, 1700, {0.3f, 0.04f}, 0.9f}});
}

Instrument Strings() {
    // The swell takes a quarter of a second, so these suit held chords; quick notes would end
    // before reaching full loudness.
    return Doubled({.wave = Saw,
                    .vibrato = 0.002f,
                    .envelope = {.attack = 0.25f, .sustain = 1, .release = 0.45f},
                    .filter = {Pass::Low, 950}});
}

Instrument Harp() {
    // The filter starts at 4.5 * 650 = 2925 and closes within 0.06 seconds, which gives the pluck
    // its bright edge.
    return {{.wave = Saw,
             .gain = 0.55f,
             .envelope = {.decay = 0.22f, .release = 0.3f},
             .filter = {Pass::Low, 650, {4.5f, 0.06f}}},
            Overtone(1, 0.6f, 0.3f)};
}

Instrument Marimba() {
    // The fourth harmonic is gone long before the fundamental, so it is heard as the tap of the
    // mallet.
    return {Overtone(1, 1, 0.2f), Overtone(2, 0.12f, 0.1f), Overtone(4, 0.25f, 0.035f)};
}

Instrument Bell() {
    return {Overtone(1, 1, 0.28f), Overtone(2, 0.25f, 0.14f), Overtone(3.01f, 0.1f, 0.07f)};
}

// A phone's speaker cannot play the fundamental, so the square wave's overtones carry the line there.
Instrument Bass() {
    // Shared by both voices, so the octave that helps small speakers fades together with the note
    // below it.
    const Envelope pluck{.attack = 0.008f, .decay = 0.22f, .sustain = 0.35f, .release = 0.08f};
    return {{.wave = Square, .gain = 0.7f, .envelope = pluck, .filter = {Pass::Low, 420, {2.2f, 0.08f}}},
            {.gain = 0.35f, .ratio = 2, .envelope = pluck}};
}

Instrument Timpani() {
    // The ratios 1, 1.5 and 2 follow the written note, so this drum is tuned; the noise adds the
    // stick.
    return {Overtone(1, 1, 0.25f),
            Overtone(1.5f, 0.5f, 0.18f),
            Overtone(2, 0.35f, 0.12f),
            {.wave = Noise, .gain = 1.5f, .envelope = {.decay = 0.03f}, .filter = {Pass::Low, 700}}};
}

Instrument Kick() {
    // The pitch drops from 3.4 * 58, about 197, in 0.022 seconds; that fall makes the punch.
    return {{.pitch = 58, .sweep = {3.4f, 0.022f}, .envelope = {.decay = 0.085f, .release = 0.1f}}};
}

Instrument Snare() {
    return {{.wave = Noise, .envelope = {.decay = 0.05f, .release = 0.12f}, .filter = {Pass::Band, 2400}},
            {.wave = Triangle, .gain = 0.5f, .pitch = 185, .sweep = {1.5f, 0.015f}, .envelope = {.decay = 0.04f}}};
}

Instrument Shaker() {
    return {{.wave = Noise, .envelope = {.attack = 0.008f, .decay = 0.025f}, .filter = {Pass::Band, 6500, {}, 1.3f}}};
}

Instrument Cymbal() {
    return {{.wave = Noise, .envelope = {.decay = 0.35f, .release = 0.7f}, .filter = {Pass::Band, 5500}}};
}

Instrument WoodBlock() {
    // 1930 is about 2.35 times 820, not a whole multiple, so the pair sounds like wood and not
    // like a note.
    return {{.pitch = 820, .envelope = {.attack = 0.001f, .decay = 0.018f}},
            {.gain = 0.35f, .pitch = 1930, .envelope = {.attack = 0.001f, .decay = 0.008f}}};
}

}  // namespace content::instruments
