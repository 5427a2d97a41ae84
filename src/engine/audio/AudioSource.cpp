/*
 * Keeps a list of what is sounding and mirrors it in mixer voices when there is an output. Play
 * and PlayOneShot add entries through Begin, LateUpdate moves them along the unscaled clock and
 * drops those that are over, and Stop and StopClip take them out early. At most one entry is not a
 * one-shot, because Play calls StopClip before it adds one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::Play() {
    StopClip();
    // The start position is used up here, so a second Play starts from the beginning.
    Begin({.sound = clip, .position = std::exchange(startPosition, 0)});
}

void AudioSource::PlayOneShot(const Shared<AudioClip>& sound, float volumeScale) {
    Begin({.sound = sound, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    if (Mixer* mixer = Audio::Output()) {
        for (const Playback& playback : playbacks) mixer->Stop(playback.voice);
    }
    playbacks.clear();
}

float AudioSource::PlayPosition() const {
    const auto playing = std::ranges::find(playbacks, false, &Playback::isOneShot);
    return playing == playbacks.end() ? startPosition : playing->position;
}

void AudioSource::SetPlayPosition(float seconds) {
    startPosition = clip ? Clamp(seconds, 0, clip->Length()) : 0;
    if (StopClip()) Play();
}

void AudioSource::LateUpdate() {
    for (Playback& playback : playbacks) {
        const Mixer::Settings settings = SettingsOf(playback);
        // A negative pitch counts as 0: the sound stands still and does not run backwards.
        playback.position += Time::UnscaledDelta() * std::max(pitch, 0.0f);
        if (settings.loop) playback.position = Repeat(playback.position, playback.sound->Length());
        if (Mixer* mixer = Audio::Output()) mixer->Adjust(playback.voice, settings);
    }
    // The voice of a sound that is over is left to end by itself, in case the device lags a little.
    std::erase_if(playbacks, [this](const Playback& playback) {
        return !SettingsOf(playback).loop && playback.position >= playback.sound->Length();
    });
}

void AudioSource::OnDisable() {
    Stop();
}

Mixer::Settings AudioSource::SettingsOf(const Playback& playback) const {
    return {.volume = volume * playback.volumeScale, .pitch = pitch, .loop = loop && !playback.isOneShot};
}

void AudioSource::Begin(Playback playback) {
    // A zero length is refused, since LateUpdate wraps looping positions by it.
    if (!playback.sound || playback.sound->Length() <= 0 || !IsActiveAndEnabled()) return;
    if (Mixer* mixer = Audio::Output()) {
        playback.voice = mixer->Play(playback.sound, SettingsOf(playback), playback.position);
    }
    // The entry is kept even if no voice was free, so IsPlaying answers as if it were heard.
    playbacks.push_back(std::move(playback));
}

bool AudioSource::StopClip() {
    const auto playing = std::ranges::find(playbacks, false, &Playback::isOneShot);
    if (playing == playbacks.end()) return false;
    if (Mixer* mixer = Audio::Output()) mixer->Stop(playing->voice);
    playbacks.erase(playing);
    return true;
}

}  // namespace engine
