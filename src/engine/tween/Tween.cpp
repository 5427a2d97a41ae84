/*
 * Plays tweens and sequences from one shared list of tracks, to which callers hold only weak
 * handles. Advance adds the frame's time to a track and calls Seek, which shows the state at the
 * total time through ShowLoop and, in a sequence, hands it to the parts through SeekParts. Nothing
 * is worked out step by step, so a sequence can also run backwards. Killing and finishing only set
 * flags; the end of Advance drops ended tracks, and also those a sequence has taken over.
 */
#include "engine/tween/Tween.h"

#include <optional>
#include <ranges>

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace engine {

// The state behind a Tween. A track with parts is a sequence.
struct TweenTrack {
    // The start already includes the part's own delay. The sequence shares ownership, because the
    // main list drops nested tracks.
    struct Part {
        float start;
        std::shared_ptr<TweenTrack> track;
    };

    float Length() const { return loops < 0 ? kInfinity : duration * loops; }
    // A destroyed target reads as null, so hasTarget and hasOwner tell a referent that has gone
    // from one that was never given.
    bool IsLive() const { return !killed && (target || !hasTarget) && (owner || !hasOwner); }
    bool IsRunning() const { return IsLive() && !completed; }
    bool BelongsTo(const Ref<const Referent>& other) const { return other && (target == other || owner == other); }

    // Shows the state at `time` after the delay, with the callbacks that fall due.
    void Seek(double time);
    void ShowLoop(float t);
    void SeekParts(float time);
    void Rewind();

    Ref<const Referent> target;
    Ref<const Referent> owner;
    TweenMotion motion;
    std::vector<Part> parts;
    float lastAppendedAt = 0;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    std::optional<Curve> curve;
    Callback onStart;
    Callback onComplete;

    double elapsed = 0;
    int loop = 0;
    bool hasTarget = false;
    bool hasOwner = false;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;
    // Set once for good, so that onStart and motion.begin run a single time, however often a
    // sequence replays the part.
    bool begun = false;
    // Shown since the last Rewind; only such parts have anything to undo.
    bool underWay = false;
    bool completed = false;
    bool killed = false;
};

namespace {

using Time::kClockSlack;

// Room for the tweens of a big fight from the first, so that the list does not grow as the fights grow.
constexpr std::size_t kTrackRoom = 512;
// In the order made. Ended tracks stay until the next pass is over, so killing never frees a running one.
Static<std::vector<std::shared_ptr<TweenTrack>>> tracks{[] {
    std::vector<std::shared_ptr<TweenTrack>> room;
    room.reserve(kTrackRoom);
    return room;
}};

// By value, since a callback may replace itself.
void Call(Callback callback) {
    if (callback) callback();
}

// Gathers handles before anything is done with them, so a completion callback may start tweens
// without disturbing the walk over the list.
template <class Test>
std::vector<Tween> Running(Test matches) {
    std::vector<Tween> found;
    for (const auto& track : *tracks) {
        if (!track->nested && track->IsRunning() && matches(*track)) found.emplace_back(track);
    }
    return found;
}

std::vector<Tween> RunningOn(const Ref<const Referent>& target) {
    return Running([&](const TweenTrack& track) { return track.BelongsTo(target); });
}

bool LiesIn(const Ref<const Referent>& referent, const Object& tree) {
    if (const auto component = referent.As<const Component>()) return component->Owner().IsInside(tree);
    const auto object = referent.As<const Object>();
    return object && object->IsInside(tree);
}

}  // namespace

void TweenTrack::Seek(double time) {
    if (!std::exchange(begun, true)) {
        Call(onStart);
        if (motion.begin && IsLive()) motion.begin();
    }
    underWay = true;

    // A duration of zero finishes at once, even when endless, and so keeps the divisions below
    // from dividing by zero.
    const bool finished = time + kClockSlack >= Length() || duration <= 0;
    const int loopNow = finished ? std::max(loops - 1, 0) : FloorToInt(time / duration);
    // The loop being left is first shown at its end, so that its last parts finish and their
    // callbacks run. Restart then undoes the parts for the next loop; Yoyo turns round where it
    // stands.
    if (loopNow > loop && !parts.empty()) {
        ShowLoop(1);
        if (loopType != LoopType::Yoyo) SeekParts(-1);
    }
    loop = loopNow;
    // With a duration of 2 and 3 loops, a time of 3.5 gives loop 1 at 0.75, which Yoyo turns into
    // 0.25.
    ShowLoop(finished ? 1 : static_cast<float>(time / duration - loop));

    // completed is set before the call, so a callback that calls Complete does not run itself
    // again.
    if (finished && IsLive() && !std::exchange(completed, true)) Call(onComplete);
}

void TweenTrack::ShowLoop(float t) {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    const float progress = curve ? curve->Evaluate(t) : Eased(ease, t, overshoot);
    if (motion.apply && IsLive()) motion.apply(progress);
    // For a sequence the eased progress is the clock of its parts, so an ease other than linear
    // bends the whole timeline.
    SeekParts(progress * duration);
}

void TweenTrack::SeekParts(float time) {
    // Parts that lie ahead are undone last to first, so the earliest one's start value is what remains.
    for (const Part& part : parts | std::views::reverse) {
        if (part.track->underWay && time + kClockSlack < part.start && IsLive()) part.track->Rewind();
    }
    for (std::size_t i = 0; i < parts.size() && IsLive(); ++i) {
        // A copy, taken by index, since a callback in Seek may insert parts and move the vector's
        // contents.
        const Part part = parts[i];
        const double partTime = time - part.start;
        if (partTime + kClockSlack < 0) break;
        // A finished part runs again when the time falls back inside it, as in a Yoyo loop: at
        // 0.3, a part from 0 to 0.5 is reopened. Parts that stay finished are skipped, so their
        // callbacks do not repeat.
        if (partTime + kClockSlack < part.track->Length()) part.track->completed = false;
        if (part.track->IsRunning()) part.track->Seek(std::max(partTime, 0.0));
    }
}

// begun stays set, so the start values read the first time serve later loops too. A time of -1
// lies before any start from 0 up, which undoes the parts under way and plays none.
void TweenTrack::Rewind() {
    underWay = completed = false;
    loop = 0;
    if (motion.apply && IsLive()) motion.apply(0);
    SeekParts(-1);
}

template <class Change>
Tween Tween::Edit(Change change) const {
    if (const auto state = track.lock()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return Edit([&](TweenTrack& state) {
        state.ease = ease;
        state.overshoot = overshoot;
    });
}

Tween Tween::SetEase(Curve curve) const {
    return Edit([&](TweenTrack& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](TweenTrack& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](TweenTrack& state) {
        state.loops = count == 0 ? 1 : count;
        state.loopType = type;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Edit([&](TweenTrack& state) { state.unscaled = unscaled; });
}

// hasOwner is set even for a null owner, so an owner already gone ends the tween at once.
Tween Tween::SetOwner(Ref<const Referent> owner) const {
    return Edit([&](TweenTrack& state) {
        state.owner = owner;
        state.hasOwner = true;
    });
}

Tween Tween::OnStart(Callback callback) const {
    return Edit([&](TweenTrack& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return Edit([&](TweenTrack& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto state = track.lock();
    return state && state->IsRunning();
}

void Tween::SetPaused(bool paused) const {
    Edit([&](TweenTrack& state) { state.paused = paused; });
}

void Tween::Kill() const {
    Edit([](TweenTrack& state) { state.killed = true; });
}

void Tween::Complete() const {
    Edit([](TweenTrack& state) {
        if (state.IsRunning() && state.loops > 0) Guard(state.target, [&] { state.Seek(state.Length()); });
        state.killed = true;
    });
}

Sequence::Sequence(Ref<const Referent> target) : Tween(Tweens::Start(target, 0, {}).SetEase(Ease::Linear)) {}

Sequence Sequence::Append(const Tween& part) const {
    // The duration is read before Insert extends it. Appending A of 0.4, joining B of 0.6 and
    // appending C puts A and B at 0 and C at 0.6.
    Edit([&](TweenTrack& state) { Insert(state.lastAppendedAt = state.duration, part); });
    return *this;
}

Sequence Sequence::Join(const Tween& part) const {
    Edit([&](TweenTrack& state) { Insert(state.lastAppendedAt, part); });
    return *this;
}

// The part's delay and length are read here, so changing them afterwards neither moves it nor
// lengthens the sequence.
Sequence Sequence::Insert(float time, const Tween& part) const {
    Edit([&](TweenTrack& state) {
        const auto inner = part.track.lock();
        if (!inner) return;
        if (inner->loops < 0) throw Fault("an endless tween cannot be part of a sequence");
        inner->nested = true;
        const float start = time + inner->delay;
        // upper_bound puts a part after those with the same start, so equal starts play in the
        // order added.
        state.parts.insert(std::ranges::upper_bound(state.parts, start, {}, &TweenTrack::Part::start), {start, inner});
        state.duration = std::max(state.duration, start + inner->Length());
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Tweens::Start(nullptr, seconds, {}));
}

// The part has no length, so it completes on the first seek that reaches it, and calls again only
// after Rewind has reopened it.
Sequence Sequence::AppendCallback(Callback callback) const {
    return Append(Tweens::DelayedCall(nullptr, 0, std::move(callback)));
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    return Insert(time, Tweens::DelayedCall(nullptr, 0, std::move(callback)));
}

Tween Tweens::Start(Ref<const Referent> target, float duration, TweenMotion motion) {
    TweenTrack track{.target = target,
                     .motion = std::move(motion),
                     .duration = duration > 0 ? duration : 0,
                     .hasTarget = static_cast<bool>(target)};
    // Not in one block with its count of handles: a pooled unit keeps the handle of its last tween while it waits,
    // and that would keep the whole of the finished tween too.
    return Tween(tracks->emplace_back(std::shared_ptr<TweenTrack>(new TweenTrack(std::move(track)))));
}

Tween Tweens::DelayedCall(Ref<const Referent> target, float seconds, Callback callback) {
    return Start(target, seconds, {}).OnComplete(std::move(callback));
}

void Tweens::Kill(Ref<const Referent> target) {
    for (const Tween& tween : RunningOn(target)) tween.Kill();
}

void Tweens::Complete(Ref<const Referent> target) {
    for (const Tween& tween : RunningOn(target)) tween.Complete();
}

void Tweens::KillAllOn(const Object& object) {
    const auto isOn = [&](const TweenTrack& track) {
        return LiesIn(track.target, object) || LiesIn(track.owner, object);
    };
    for (const Tween& tween : Running(isOn)) tween.Kill();
}

int Tweens::ActiveCount() {
    return static_cast<int>(Running([](const TweenTrack&) { return true; }).size());
}

void Tweens::Advance() {
    // What a callback starts waits for the next frame, or a tween that restarts itself would never let this one end.
    for (std::size_t i = 0, count = tracks->size(); i < count; ++i) {
        // A reference to the track itself, which stays put when a callback adds tweens and the
        // vector grows.
        TweenTrack& track = *(*tracks)[i];
        if (track.nested || track.paused || !track.IsRunning()) continue;
        track.elapsed += track.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (track.elapsed + kClockSlack < track.delay) continue;
        // With a delay of 0.5 and 0.6 elapsed, the track is shown at 0.1. When Guard returns false
        // the track is killed, so it is not tried again next frame.
        if (!Guard(track.target, [&] { track.Seek(std::max(track.elapsed - track.delay, 0.0)); })) track.killed = true;
    }
    std::erase_if(*tracks, [](const auto& track) { return track->nested || !track->IsRunning(); });
}

}  // namespace engine
