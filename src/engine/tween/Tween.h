#pragma once

#include <functional>
#include <memory>

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
struct TweenTrack;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

// A handle to a running animation. It may be dropped at once or kept for ever: on one that has ended, every call does
// nothing. A tween reads its start value when it first advances, eases out-quad unless told otherwise, runs on while
// its target is inactive, and dies with it.
//
//     Tweens::Scale(card, 1.2f, 0.2f).SetEase(Ease::OutBack).OnComplete([this] { Settle(); });
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenTrack> started) : track(std::move(started)) {}

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;
    // Also ends it when `owner` is destroyed or given to Tweens::Kill. Use it when a callback captures something that
    // may go before the target does.
    Tween SetOwner(Ref<const Referent> owner) const;
    Tween OnStart(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    // Started, and neither finished nor killed.
    bool IsActive() const;
    void SetPaused(bool paused) const;
    // Stops it where it is, without its completion callback.
    void Kill() const;
    // Jumps to its end and calls its completion callback. An endless one is only killed.
    void Complete() const;

    bool operator==(const Tween& other) const {
        return !track.owner_before(other.track) && !other.track.owner_before(track);
    }

private:
    friend class Sequence;

    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenTrack> track;
};

// Tweens on one timeline, which then run only as its parts. Set a part up before adding it. It eases linearly.
//
//     Sequence(this).Append(Tweens::Move(coin, top, 0.4f)).Join(Tweens::Scale(coin, 0.5f, 0.4f)).OnComplete(pay);
class Sequence : public Tween {
public:
    Sequence() = default;
    // Starts an empty timeline, which dies with `target`.
    explicit Sequence(Ref<const Referent> target);

    // After everything so far.
    Sequence Append(const Tween& part) const;
    // Together with the part appended last.
    Sequence Join(const Tween& part) const;
    Sequence Insert(float time, const Tween& part) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float time, Callback callback) const;
};

// What a tween does with its progress.
struct TweenMotion {
    // Once, before the first `apply`: the moment to read start values.
    Callback begin;
    // Progress runs from 0 to 1, and beyond them under eases that overshoot .
    std::function<void(float progress)> apply;
};

namespace Tweens {

// The tween that all others are made of. With a null target it lives until it ends or is killed.
Tween Start(Ref<const Referent> target, float duration, TweenMotion motion);

// Animates a property from the value that `get` gives at the start.
template <class T, class Get, class Set>
Tween To(Ref<const Referent> target, Get get, Set set, T end, float duration) {
    const auto start = std::make_shared<T>();
    return Start(target, duration,
                 {[start, get] { *start = get(); },
                  [start, set, end](float t) { set(t == 1 ? end : LerpUnclamped(*start, end, t)); }});
}

// Hands `set` each value between two given ones.
template <class T, class Set>
Tween Value(Ref<const Referent> target, T from, std::type_identity_t<T> to, float duration, Set set) {
    return To<T>(
        target, [from] { return from; }, std::move(set), to, duration);
}

Tween DelayedCall(Ref<const Referent> target, float seconds, Callback callback);

// Kills the tweens and sequences whose target or owner is exactly this. An object and its components are different
// targets.
void Kill(Ref<const Referent> target);
void Complete(Ref<const Referent> target);
// Kills those on the object, its descendants and all their components.
void KillAllOn(const Object& object);
int ActiveCount();

// For the frame loop.
void Advance();

}  // namespace Tweens
}  // namespace engine
