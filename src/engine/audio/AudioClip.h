#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A mono sound of known length. Its samples come from a recipe that runs only when the sound is first heard, so
// launching costs nothing and a silent run synthesises nothing.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    // Returns samples from -1 to 1 at kSampleRate. A long recipe runs on a thread of its own, so it must touch nothing
    // of the engine; in particular it needs its own source of noise, not `Random`.
    using Recipe = std::function<std::vector<float>()>;

    AudioClip(std::string clipName, float seconds, Recipe sampleRecipe);

    const std::string& Name() const { return name; }
    // In seconds.
    float Length() const { return length; }

    // Runs the recipe, and cuts or pads its result to the clip's length.
    std::vector<float> Synthesise() const;

private:
    std::string name;
    float length;
    Recipe recipe;
};

}  // namespace engine
