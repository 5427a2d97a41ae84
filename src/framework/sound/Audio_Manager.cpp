/*
 * Plays one music track at a time plus overlapping effects, from audio sources added on waking.
 * Names are resolved by FindPlayable, and tracks change through SwitchTo, which keeps
 * currentPlayingMusic in step with what sounds. A cross-fade runs as a routine that play and
 * PlayWithFade stop before they start another track. The mute flags come from the saved settings
 * in GetData and are written back by the two switch methods.
 */
#include "framework/sound/Audio_Manager.h"

#include "data/PlayerPrefsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

using namespace engine;
using UISystems::PlayerPrefsManager;

namespace {

constexpr int kMostCopies = 5;

// An entry without a source or clip also gives null, so callers can use both unchecked. The result
// points into the table and is valid only until the table is resized.
Sound* FindPlayable(List<Sound>& table, std::string_view name) {
    const int index = table.FindIndex([name](const Sound& sound) { return sound.name == name; });
    return index >= 0 && table[index].Source && table[index].Clip ? &table[index] : nullptr;
}

void AddSources(Object& object, List<Sound>& table) {
    for (Sound& sound : table) {
        sound.Source = object.Add<AudioSource>([&sound](AudioSource& source) {
            source.clip = sound.Clip;
            source.volume = sound.volume;
            source.pitch = sound.pitch;
            source.loop = sound.loop;
        });
    }
}

}  // namespace

void Audio_Manager::Wake() {
    if (*first) return;
    *first = this;
    AddSources(Owner(), musics);
    AddSources(Owner(), sounds);
}

void Audio_Manager::play(std::string_view soundName) {
    // While music is muted, the name is looked up among the effects instead.
    if (Sound* music = FindPlayable(musics, soundName); music && !musicMute) {
        if (music == currentPlayingMusic && music->Source->IsPlaying()) return;
        crossFade.Stop();
        SwitchTo(*music, music->volume);
        JumpToRandomPoint();
    } else if (Sound* effect = FindPlayable(sounds, soundName); effect && !soundMute) {
        PlayEffect(*effect);
    }
}

void Audio_Manager::stop(std::string_view soundName) {
    if (const Sound* effect = FindPlayable(sounds, soundName)) {
        effect->Source->Stop();
    } else {
        LOG_ERROR("Sound with name {} doesn't exist!", soundName);
    }
}

void Audio_Manager::PlayWithFade(std::string_view musicName, float fadeDuration) {
    Sound* music = FindPlayable(musics, musicName);
    if (!music || musicMute) return;
    crossFade.Stop();
    // With no current track there is nothing to fade out, so the first one starts directly at its
    // own volume.
    if (currentPlayingMusic) {
        crossFade = StartRoutine(CrossFade(music, fadeDuration));
    } else {
        SwitchTo(*music, music->volume);
    }
}

void Audio_Manager::PlayMusic() {
    if (musicMute) return;
    // The front entry is the first match for its own name, so this checks that it has a source and
    // a clip.
    if (!currentPlayingMusic && !musics.empty() && FindPlayable(musics, musics.front().name)) {
        SwitchTo(musics.front(), musics.front().volume);
        JumpToRandomPoint();
    }
    // A muted track has kept running at volume 0, so restoring the volume is enough to bring it
    // back.
    if (currentPlayingMusic) SetMusicVolume(currentPlayingMusic->volume);
}

void Audio_Manager::StopMusic() {
    if (currentPlayingMusic) SetMusicVolume(0);
}

void Audio_Manager::GetData() {
    soundMute = PlayerPrefsManager::GetSoundState() == 0;
    musicMute = PlayerPrefsManager::GetMusicState() == 0;
    musicMute ? StopMusic() : PlayMusic();
}

void Audio_Manager::SwitchStateMusic(bool mute) {
    musicMute = mute;
    // Stored the other way round from the flag: 0 means muted, as GetData expects.
    PlayerPrefsManager::SetMusicState(mute ? 0 : 1);
    mute ? StopMusic() : PlayMusic();
}

void Audio_Manager::SwitchStateSound(bool mute) {
    soundMute = mute;
    PlayerPrefsManager::SetSoundState(mute ? 0 : 1);
}

void Audio_Manager::PlayEffect(Sound& effect) {
    // With five copies counted, a sixth request is dropped.
    if (effect.instanceCount >= kMostCopies) return;
    ++effect.instanceCount;
    effect.Source->PlayOneShot(effect.Clip);
    // The clip's length decides when a copy stops counting. The callback refers to the table
    // entry, which must stay in place until then.
    CallAfter(effect.Clip->Length(), [&effect] { effect.instanceCount = std::max(effect.instanceCount - 1, 0); });
}

// The device starts mixing at once, so a track that is to fade in must already be silent here.
void Audio_Manager::SwitchTo(Sound& music, float volume) {
    if (currentPlayingMusic) currentPlayingMusic->Source->Stop();
    currentPlayingMusic = &music;
    SetMusicVolume(volume);
    music.Source->Play();
}

// Call it after SwitchTo, which sets the track it relies on.
void Audio_Manager::JumpToRandomPoint() {
    if (!playStartRandom) return;
    currentPlayingMusic->Source->SetPlayPosition(Random::Range(0.0f, currentPlayingMusic->Clip->Length()));
}

// Every change of the music's volume comes through here, so that a fade cannot undo a mute.
void Audio_Manager::SetMusicVolume(float volume) {
    currentPlayingMusic->Source->volume = musicMute ? 0 : volume;
}

Routine Audio_Manager::CrossFade(Sound* music, float duration) {
    // Starts from the present volume, as an interrupted fade may have left it below the track's
    // own. The fades run in turn, so a duration of 0.5 takes about a second in all.
    co_await FadeMusic(currentPlayingMusic->Source->volume, 0, duration);
    SwitchTo(*music, 0);
    co_await FadeMusic(0, music->volume, duration);
}

Routine Audio_Manager::FadeMusic(float from, float to, float duration) {
    // A duration of 0 skips the loop, and with it the division, and goes straight to the target.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        SetMusicVolume(Lerp(from, to, elapsed / duration));
        co_await NextFrame{};
    }
    // The last step stops short of the end, so the exact target is set here.
    SetMusicVolume(to);
}
