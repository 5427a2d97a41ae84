/*
 * Plays clips through a fixed pool of OpenAL sources and keeps the samples of each clip it has met
 * until the mixer closes. Play takes a free voice, ties it to the clip's cache entry and starts it
 * at once if the samples are ready; otherwise a later Update starts it. Every successful Play
 * hands out a new id, so an old id stops matching as soon as its voice is used again.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <list>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr size_t kVoiceCount = 64;
constexpr int kVoicesKeptForLoops = 4;
// A clip longer than this would stall a frame, so it is synthesised beside the game and starts a moment late.
constexpr float kLongClipSeconds = 2;

// Mutes the standard error stream while it lives: a machine's sound drivers print pages when they find no card.
class QuietDrivers {
public:
    QuietDrivers() : original(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietDrivers(const QuietDrivers&) = delete;
    ~QuietDrivers() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original;
};

// A clip's samples, on their way into an OpenAL buffer.
struct LoadedClip {
    Shared<AudioClip> clip;
    std::future<std::vector<float>> samples;
    ALuint buffer = 0;

    // The future is valid until its result is taken, so the buffer is filled once and later calls
    // return early. A deferred future does not report a timeout, so a short clip is synthesised
    // right here, by get().
    bool IsReady() {
        if (!samples.valid()) return true;
        if (samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
        const std::vector<float> made = samples.get();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, made.data(), static_cast<ALsizei>(made.size() * sizeof(float)),
                     AudioClip::kSampleRate);
        return true;
    }
};

// One OpenAL source and what it is playing.
struct Voice {
    ALuint source = 0;
    Mixer::VoiceId id = Mixer::kNoVoice;
    Mixer::Settings settings;
    LoadedClip* awaited = nullptr;
    float fromSecond = 0;

    bool IsBusy() const {
        ALint playing = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &playing);
        // A voice still waiting for samples has a silent source, yet it must count as busy or
        // another Play would take it.
        return awaited || playing == AL_PLAYING;
    }

    void ApplySettings() const {
        // Limits apply on the way to OpenAL and not to `settings`, so Adjust compares the values
        // the caller gave.
        alSourcef(source, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f));
        alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.0f));
        alSourcei(source, AL_LOOPING, settings.loop);
    }

    void StartIfReady() {
        if (!awaited || !awaited->IsReady()) return;
        // OpenAL refuses a new buffer on a playing source; Play has picked a voice that was not
        // busy.
        alSourcei(source, AL_BUFFER, static_cast<ALint>(awaited->buffer));
        alSourcef(source, AL_SEC_OFFSET, fromSecond);
        alSourcePlay(source);
        awaited = nullptr;
    }
};

}  // namespace

// The OpenAL side of a mixer.
struct Mixer::Native {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
    std::array<Voice, kVoiceCount> voices;
    // A list, because voices point into it through `awaited` and a new clip must not move the
    // others.
    std::list<LoadedClip> clips;
    VoiceId lastId = kNoVoice;

    // Sources go before buffers, since OpenAL will not delete a buffer that a source still uses. A
    // clip that is not loaded yet has buffer 0, which is ignored. The members are destroyed
    // afterwards, and there a future from an asynchronous recipe waits until that recipe is done.
    ~Native() {
        if (context) {
            for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
            for (const LoadedClip& loaded : clips) alDeleteBuffers(1, &loaded.buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool Start(std::vector<ALCint> attributes) {
        // Callers pass complete pairs without an end mark; the closing 0 is added here.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        context = device ? alcCreateContext(device, attributes.data()) : nullptr;
        if (!context) return false;
        alcMakeContextCurrent(context);
        for (Voice& voice : voices) alGenSources(1, &voice.source);
        return true;
    }

    LoadedClip& Load(const Shared<AudioClip>& clip) {
        const auto known = std::ranges::find(clips, clip, &LoadedClip::clip);
        if (known != clips.end()) return *known;
        // A loopback mixer defers even long clips, so a voice starts within Play and the rendered
        // sound does not depend on thread timing.
        const auto when = clip->Length() > kLongClipSeconds && !isLoopback ? std::launch::async : std::launch::deferred;
        return clips.emplace_back(clip, std::async(when, [clip] { return clip->Synthesise(); }));
    }

    Voice* Find(VoiceId id) {
        const auto voice = std::ranges::find(voices, id, &Voice::id);
        // Voices that have not been used yet carry kNoVoice themselves, so a search for it could
        // find one.
        return id == kNoVoice || voice == voices.end() ? nullptr : &*voice;
    }
};

Mixer::Mixer(std::unique_ptr<Native> opened) : native(std::move(opened)) {}

Mixer::~Mixer() = default;

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    // Declared first and so destroyed last: a Native that failed to start is torn down while the
    // stream is still muted.
    const QuietDrivers quiet;
    auto opened = std::make_unique<Native>();
    opened->device = alcOpenDevice(nullptr);
    return std::unique_ptr<Mixer>(opened->Start({}) ? new Mixer(std::move(opened)) : nullptr);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    const QuietDrivers quiet;
    auto opened = std::make_unique<Native>();
    opened->isLoopback = true;
    opened->device = alcLoopbackOpenDeviceSOFT(nullptr);
    const bool started = opened->Start({ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY, AudioClip::kSampleRate});
    return std::unique_ptr<Mixer>(started ? new Mixer(std::move(opened)) : nullptr);
}

void Mixer::Update() {
    for (Voice& voice : native->voices) voice.StartIfReady();
}

Mixer::VoiceId Mixer::Play(const Shared<AudioClip>& clip, Settings settings, float fromSecond) {
    // The last few voices are kept for loops: an effect that is lost in the din does no harm, but lost music does.
    const auto end = native->voices.end() - (settings.loop ? 0 : kVoicesKeptForLoops);
    // Other sounds search the first 60 of the 64 voices, loops search them all.
    const auto voice = std::ranges::find_if_not(native->voices.begin(), end, &Voice::IsBusy);
    if (voice == end) return kNoVoice;
    voice->id = ++native->lastId;
    voice->settings = settings;
    voice->awaited = &native->Load(clip);
    voice->fromSecond = fromSecond;
    voice->ApplySettings();
    voice->StartIfReady();
    return voice->id;
}

void Mixer::Adjust(VoiceId id, Settings settings) {
    Voice* voice = native->Find(id);
    // The new settings are stored in any case, but OpenAL is called only when they differ from the
    // old ones.
    if (voice && std::exchange(voice->settings, settings) != settings) voice->ApplySettings();
}

void Mixer::Stop(VoiceId id) {
    if (Voice* voice = native->Find(id)) {
        // Without this, a voice stopped while its clip loads would start at a later Update. The
        // clip itself goes on loading and stays in the cache.
        voice->awaited = nullptr;
        alSourceStop(voice->source);
    }
}

void Mixer::SetSuspended(bool suspended) {
    if (native->isLoopback) return;
    suspended ? alcDevicePauseSOFT(native->device) : alcDeviceResumeSOFT(native->device);
}

std::vector<float> Mixer::Render(int sampleCount) {
    std::vector<float> samples(sampleCount);
    // The device was opened as mono floats, so one frame is one element of the vector.
    alcRenderSamplesSOFT(native->device, samples.data(), sampleCount);
    return samples;
}

}  // namespace engine
