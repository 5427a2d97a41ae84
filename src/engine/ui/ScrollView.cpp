/*
 * Turns a finger's movement into an offset along one axis and moves the content to match. While a
 * drag lasts, LateUpdate measures the speed; afterwards it hands that speed to Glide, which slows
 * it and draws the content back from beyond an end. The offset is read from the content's own
 * position rather than stored, so moves made elsewhere are taken into account.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Rates of exponential change, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionBeyondEnd = 25;
constexpr float kSpringBack = 12;
constexpr float kSpeedTracking = 20;

constexpr float kRestingSpeed = 5;
constexpr float kRestingOvershoot = 0.25f;
constexpr float kGive = 0.5f;

// The further the finger pulls beyond an end, the less the content follows.
float Stretched(float overshoot, float viewLength) {
    // With a view of 400, an overshoot of 100 becomes 50 / 1.125, about 44. The result approaches
    // the view's length but does not pass it.
    return overshoot * kGive / (1 + std::abs(overshoot) * kGive / std::max(viewLength, 1.0f));
}

}  // namespace

float ScrollView::Offset() const {
    const float contentStart = Along(content->Owner().LocalPosition()) + StartOf(content->LocalRect());
    return StartOf(GetRect().LocalRect()) - contentStart;
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, LengthOf(content->Size()) - LengthOf(GetRect().Size()));
}

void ScrollView::ScrollTo(float offset) {
    // Pending layout can change the content's size, which MaxOffset reads below.
    LayoutGroup::RebuildDirty();
    speed = 0;
    SetOffset(Clamp(offset, 0, MaxOffset()));
}

void ScrollView::SetOffset(float offset) {
    const float step = offset - Offset();
    // A growing offset moves the content left, or up, since y points up.
    content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2(-step, 0) : Vec2(0, step)));
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    speed = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    dragging = true;
    lastOffset = Offset();
    // Starts from the finger's place a frame ago, so the movement that arrives with this event
    // still counts in OnDrag.
    grabbedAt = lastOffset + Along(GetRect().ScreenToLocal(pointer.position - pointer.delta));
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    const float wanted = grabbedAt - Along(GetRect().ScreenToLocal(pointer.position));
    const float allowed = Clamp(wanted, 0, MaxOffset());
    SetOffset(allowed + Stretched(wanted - allowed, LengthOf(GetRect().Size())));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (!dragging) {
        Glide(seconds);
        return;
    }
    const float moved = Offset() - std::exchange(lastOffset, Offset());
    // At 1/60 s the old speed keeps a share of about 0.72, so a single uneven frame does not
    // decide the glide.
    speed = Lerp(moved / seconds, speed, std::exp(-kSpeedTracking * seconds));
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset() + speed * seconds;
    const float allowed = Clamp(offset, 0, MaxOffset());
    // Still tested at zero speed, because content that shrank may lie beyond its new end.
    if (speed == 0 && offset == allowed) return;

    const float overshoot = (offset - allowed) * std::exp(-kSpringBack * seconds);
    SetOffset(std::abs(overshoot) < kRestingOvershoot ? allowed : allowed + overshoot);
    speed *= std::exp(-(offset == allowed ? kFriction : kFrictionBeyondEnd) * seconds);
    if (std::abs(speed) < kRestingSpeed) speed = 0;
}

void ScrollView::OnDisable() {
    dragging = false;
    speed = 0;
}

}  // namespace engine
