#pragma once

#include <memory>
#include <vector>

#include "engine/core/Shared.h"

namespace engine {

class AudioClip;

// The sound output, on OpenAL Soft: a fixed number of voices mixed through a limiter. The game never reads anything
// back from it, so it plays alike with and without one.
class Mixer {
public:
    // Names one playing of a clip. Operations on a voice that has ended do nothing.
    using VoiceId = unsigned long long;
    static constexpr VoiceId kNoVoice = 0;

    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool operator==(const Settings&) const = default;
    };

    // The machine's speakers; null when it has none.
    static std::unique_ptr<Mixer> OpenDevice();
    // Mixes into memory, through Render.
    static std::unique_ptr<Mixer> OpenLoopback();
    ~Mixer();

    // Gives kNoVoice when every voice is busy.
    VoiceId Play(const Shared<AudioClip>& clip, Settings settings, float fromSecond);
    void Adjust(VoiceId voice, Settings settings);
    void Stop(VoiceId voice);
    // Starts the voices whose samples have become ready.
    void Update();
    void SetSuspended(bool suspended);

    // The next stretch of a loopback mixer's output: mono, at AudioClip::kSampleRate.
    std::vector<float> Render(int sampleCount);

private:
    struct Native;

    explicit Mixer(std::unique_ptr<Native> opened);

    std::unique_ptr<Native> native;
};

}  // namespace engine
