#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a clip, and any number of one-shots over it. What is playing, and how far it has come, follows the unscaled
// game clock and never the sound device, so the game goes the same way with and without one.
class AudioSource : public Component {
public:
    Shared<AudioClip> clip;
    // These three may be changed while sounds play.
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    // Starts `clip` over, or from where SetPlayPosition put it. A source that is switched off plays nothing.
    void Play();
    // Plays a sound once at this source's volume and pitch, without disturbing what is playing.
    void PlayOneShot(const Shared<AudioClip>& sound, float volumeScale = 1);
    // Stops the clip and the one-shots.
    void Stop();
    // The clip or a one-shot is sounding, at whatever volume.
    bool IsPlaying() const { return !playbacks.empty(); }

    // Seconds into `clip`. It may be set before or after Play.
    float PlayPosition() const;
    void SetPlayPosition(float seconds);

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Playback {
        Shared<AudioClip> sound;
        bool isOneShot = false;
        float volumeScale = 1;
        float position = 0;
        Mixer::VoiceId voice = Mixer::kNoVoice;
    };

    Mixer::Settings SettingsOf(const Playback& playback) const;
    void Begin(Playback playback);
    // Says whether the clip was playing.
    bool StopClip();

    std::vector<Playback> playbacks;
    float startPosition = 0;
};

}  // namespace engine
