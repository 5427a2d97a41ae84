/*
 * Turns a clip's recipe into exactly as many samples as its length calls for, afresh on each call.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string clipName, float seconds, Recipe sampleRecipe)
    : name(std::move(clipName)), length(std::max(seconds, 0.0f)), recipe(std::move(sampleRecipe)) {}

std::vector<float> AudioClip::Synthesise() const {
    std::vector<float> samples = recipe ? recipe() : std::vector<float>();
    // Half a second becomes 22050 samples; zeros fill what the recipe left short.
    samples.resize(std::lround(static_cast<double>(length) * kSampleRate));
    return samples;
}

}  // namespace engine
