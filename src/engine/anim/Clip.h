#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A short movement of a model's joints (child objects, found by name), written as a chain:
//
//     Clip::Loop(0.6f).Swing("LegL", {35, 0, 0}).Swing("LegR", {-35, 0, 0}).Bob("Body", {0, 0.05f, 0}, 2)
//     Clip::Once(0.8f).Rotate("Arm", {{0, {0, 0, 0}}, {0.4f, {-120, 0, 0}}, {1, {0, 0, 0}}}).Event(0.5f, "Hit")
//
// Times are shares of the clip, from 0 to 1. Values are relative to how the joint stands at rest: offsets and angles
// add to it and scales multiply it. The joint "" is the animator's own object; one the model lacks is skipped, so
// different models can share a clip.
class Clip {
public:
    // Values ease in and out between keys, which are given in order of time.
    struct Key {
        float time = 0;
        Vec3 value{0};
    };

    enum class Channel { Offset, Angles, Scale };

    struct Track {
        std::string joint;
        Channel channel = Channel::Offset;
        std::vector<Key> keys;
        bool eased = true;

        Vec3 Sample(float time) const;
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    static Clip Loop(float seconds = 1) { return {seconds, true}; }
    // Holds its last pose when it has ended.
    static Clip Once(float seconds) { return {seconds, false}; }

    Clip& Move(std::string joint, std::vector<Key> offsets);
    Clip& Rotate(std::string joint, std::vector<Key> angles);
    Clip& Scale(std::string joint, std::vector<Key> scales);
    // Keeps the joint turned by `angles` throughout.
    Clip& Hold(std::string joint, Vec3 angles);
    // Turns to `angles`, over to their opposite and back, `times` times.
    Clip& Swing(std::string joint, Vec3 angles, int times = 1);
    // Moves out to `offset` and back, `times` times.
    Clip& Bob(std::string joint, Vec3 offset, int times = 1);
    // Turns through `angles` at an even pace.
    Clip& Spin(std::string joint, Vec3 angles);
    // Raises `Animator::onEvent` with `name` whenever play passes `time`.
    Clip& Event(float time, std::string name);

    float Duration() const { return duration; }
    bool Loops() const { return loops; }
    const std::vector<Track>& Tracks() const { return tracks; }
    const std::vector<Cue>& Cues() const { return cues; }

private:
    Clip(float seconds, bool looping);

    float duration;
    bool loops;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

}  // namespace engine
