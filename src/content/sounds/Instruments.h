#pragma once

#include "engine/audio/Synth.h"

// The band that plays both the music and the effects, so that the two belong together.
namespace content::instruments {

engine::synth::Instrument Flute();
engine::synth::Instrument Horn();
engine::synth::Instrument Strings();
engine::synth::Instrument Harp();
engine::synth::Instrument Marimba();
engine::synth::Instrument Bell();
engine::synth::Instrument Bass();

engine::synth::Instrument Timpani();
engine::synth::Instrument Kick();
engine::synth::Instrument Snare();
engine::synth::Instrument Shaker();
engine::synth::Instrument Cymbal();
engine::synth::Instrument WoodBlock();

}  // namespace content::instruments
