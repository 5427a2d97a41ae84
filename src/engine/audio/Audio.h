#pragma once

#include <vector>

namespace engine {

class Mixer;

// Where the sound sources are heard. Until an output is opened they are heard nowhere, and behave just the same.
namespace Audio {

// On a machine without speakers the game stays silent.
void OpenDevice();
// For tests: mixes into memory. Render gives the next stretch of sound, mono at AudioClip::kSampleRate.
void OpenLoopback();
std::vector<float> Render(float seconds);

// Null while the game is silent.
Mixer* Output();

}  // namespace Audio
}  // namespace engine
