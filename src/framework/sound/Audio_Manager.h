#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// A music track or a sound effect.
struct Sound {
    std::string name{};
    engine::Shared<engine::AudioClip> Clip{};
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    // Made when the manager wakes.
    engine::Ref<engine::AudioSource> Source{};
    // The copies that are sounding now.
    int instanceCount = 0;
};

// Plays music and effects by name: Audio_Manager::instance()->play("Click"). Unknown names are ignored.
class Audio_Manager : public engine::Component {
public:
    // Both stay as they are once the manager has woken.
    engine::List<Sound> musics;
    engine::List<Sound> sounds;
    // Whether music starts at a random point of its clip.
    bool playStartRandom = false;

    // The first to wake.
    static engine::Ref<Audio_Manager> instance() { return *first; }

    // Switches to the track of that name, or plays the effect unless five copies of it are sounding.
    void play(std::string_view soundName);
    void stop(std::string_view soundName);
    // Fades the current track out and then the new one in, each over the duration. It replaces a running fade.
    void PlayWithFade(std::string_view musicName, float fadeDuration);

    void PlayMusic();
    // The track runs on in silence.
    void StopMusic();

    // Applies the saved switches.
    void GetData();
    void SwitchStateMusic(bool mute);
    void SwitchStateSound(bool mute);
    bool SoundMute() const { return soundMute; }
    bool MusicMute() const { return musicMute; }
    // Null before any music has played.
    const Sound* CurrentPlayingMusic() const { return currentPlayingMusic; }

private:
    void Wake() override;

    void PlayEffect(Sound& effect);
    void SwitchTo(Sound& music, float volume);
    void JumpToRandomPoint();
    void SetMusicVolume(float volume);
    engine::Routine CrossFade(Sound* music, float duration);
    engine::Routine FadeMusic(float from, float to, float duration);

    static inline engine::Static<engine::Ref<Audio_Manager>> first;
    bool soundMute = false;
    bool musicMute = false;
    Sound* currentPlayingMusic = nullptr;
    engine::RoutineHandle crossFade;
};
