/*
 * Builds clips as lists of keyed tracks and samples a track at a given time. Hold, Swing and Bob
 * are shorthands that write keys for Rotate and Move.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Progress is divided by the duration, which must therefore stay above 0.
constexpr float kShortestClip = 0.001f;

std::vector<Clip::Key> BackAndForth(Vec3 first, Vec3 second, int times) {
    std::vector<Clip::Key> keys;
    // Each time takes two legs, so the last key equals the first and a loop joins up. Two times
    // give keys at 0, 0.25, 0.5, 0.75 and 1.
    const int legs = 2 * std::max(times, 1);
    for (int leg = 0; leg <= legs; ++leg) {
        keys.push_back({static_cast<float>(leg) / static_cast<float>(legs), leg % 2 ? second : first});
    }
    return keys;
}

}  // namespace

Vec3 Clip::Track::Sample(float time) const {
    // A track without keys leaves the joint at rest: scales multiply, the others add.
    if (keys.empty()) return Vec3(channel == Channel::Scale ? 1.0f : 0.0f);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // With keys at 0.4 and 0.8, time 0.5 gives a share of 0.25, eased to about 0.16.
    const float share = (time - last.time) / (next->time - last.time);
    return glm::mix(last.value, next->value, eased ? glm::smoothstep(0.0f, 1.0f, share) : share);
}

Clip::Clip(float seconds, bool looping) : duration(std::max(seconds, kShortestClip)), loops(looping) {}

Clip& Clip::Move(std::string joint, std::vector<Key> offsets) {
    tracks.push_back({std::move(joint), Channel::Offset, std::move(offsets)});
    return *this;
}

Clip& Clip::Rotate(std::string joint, std::vector<Key> angles) {
    tracks.push_back({std::move(joint), Channel::Angles, std::move(angles)});
    return *this;
}

Clip& Clip::Scale(std::string joint, std::vector<Key> scales) {
    tracks.push_back({std::move(joint), Channel::Scale, std::move(scales)});
    return *this;
}

Clip& Clip::Hold(std::string joint, Vec3 angles) {
    return Rotate(std::move(joint), {{0, angles}});
}

Clip& Clip::Swing(std::string joint, Vec3 angles, int times) {
    return Rotate(std::move(joint), BackAndForth(angles, -angles, times));
}

Clip& Clip::Bob(std::string joint, Vec3 offset, int times) {
    return Move(std::move(joint), BackAndForth(Vec3(0), offset, times));
}

Clip& Clip::Spin(std::string joint, Vec3 angles) {
    // Easing would slow the turn at the start and end of every round.
    tracks.push_back({std::move(joint), Channel::Angles, {{0, Vec3(0)}, {1, angles}}, false});
    return *this;
}

Clip& Clip::Event(float time, std::string name) {
    // Keeps events sorted by time; those at the same time stay in the order they were added.
    cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {time, std::move(name)});
    return *this;
}

}  // namespace engine
