#include "engine/audio/Audio.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Static.h"

namespace engine {
namespace {

Static<std::unique_ptr<Mixer>> output;

// OpenAL has one current context, so the old mixer must be gone before the new one opens.
void Open(std::unique_ptr<Mixer> (*open)()) {
    output->reset();
    *output = open();
    if (!*output) LOG_INFO("There is no sound device; the game runs silently.");
}

}  // namespace

void Audio::OpenDevice() {
    Open(Mixer::OpenDevice);
}

void Audio::OpenLoopback() {
    Open(Mixer::OpenLoopback);
}

std::vector<float> Audio::Render(float seconds) {
    if (!Output()) throw Fault("sound was rendered without a loopback output");
    return Output()->Render(RoundToInt(seconds * AudioClip::kSampleRate));
}

Mixer* Audio::Output() {
    return output->get();
}

}  // namespace engine
