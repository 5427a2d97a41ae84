/*
 * Arranges the children of layout groups in rows, columns or grids. Enabled groups register in a
 * shared roster, and RebuildDirty goes over it in passes, since one group's new size can unsettle
 * another. Rebuild collects the children that take part and passes them to Arrange, which sizes
 * the group first if asked to and then places each child through Put.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Fault.h"
#include "engine/core/Static.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

// A group that resizes itself or its children unsettles its neighbours; this bounds how deep that is followed a frame.
constexpr int kMostPasses = 6;

Static<Roster<LayoutGroup>> groups;

Vec2 TotalOf(const Padding& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

}  // namespace

void LayoutGroup::Rebuild() {
    std::vector<UiRect*> items;
    for (const Object* child : Owner().Children()) {
        if (!child->IsActive() || child->IsBeingDestroyed()) continue;
        const Ref<LayoutElement> element = child->Get<LayoutElement>();
        const Ref<UiRect> rect = child->Get<UiRect>();
        if (rect && !(element && element->ignoreLayout)) items.push_back(rect.Pointer());
    }
    Arrange(items);
    // Cleared only after Arrange, so changes the arrangement itself causes do not leave this group
    // dirty.
    dirty = false;
    knownChildren = Owner().ChildrenVersion();
}

void LayoutGroup::RebuildDirty() {
    bool settled = false;
    // Each pass starts out as settled, and any group that needed work undoes that. The loop ends
    // after a pass that found nothing to do, or at the limit.
    for (int pass = 0; pass < kMostPasses && !std::exchange(settled, true); ++pass) {
        groups->ForEach([&](LayoutGroup& group) {
            if (!group.dirty && group.knownChildren == group.Owner().ChildrenVersion()) return;
            // One that faults keeps its last arrangement until it changes again.
            if (!Guard(&group, [&] { group.Rebuild(); })) {
                // Without these two lines a faulting group would be tried again in every pass.
                group.dirty = false;
                group.knownChildren = group.Owner().ChildrenVersion();
            }
            settled = false;
        });
    }
}

void LayoutGroup::OnEnable() {
    groups->Add(*this);
    MarkDirty();
}

void LayoutGroup::OnDisable() {
    groups->Remove(*this);
}

Vec2 LayoutGroup::InnerSize() const {
    return GetRect().Size() - TotalOf(padding);
}

void LayoutGroup::FitInner(int axis, float length) {
    Vec2 size = GetRect().Size();
    size[axis] = length + TotalOf(padding)[axis];
    GetRect().SetSize(size);
}

Vec2 LayoutGroup::Lead(Vec2 spareRoom) const {
    return spareRoom * Vec2(ShareOf(align), ShareOf(verticalAlign));
}

void LayoutGroup::Put(UiRect& item, Vec2 corner, Vec2 size) const {
    item.SetAnchor({0, 1});
    item.SetSize(size);
    // Turns a downward offset from the top left into an upward one. With a top padding of 10, a
    // corner at 20 and a height of 30, the bottom edge lies at -60, and a pivot halfway up is then
    // placed at -45.
    const Vec2 bottomLeft{padding.left + corner.x, -(padding.top + corner.y + size.y)};
    item.SetAnchoredPosition(bottomLeft + size * item.Pivot());
}

void LineLayout::Arrange(const std::vector<UiRect*>& items) {
    const int across = 1 - axis;
    const float gaps = items.empty() ? 0 : spacing * (items.size() - 1);
    float length = gaps;
    for (const UiRect* item : items) length += item->Size()[axis];
    if (fitContent) FitInner(axis, length);

    // Read after FitInner, which may just have changed the size.
    const Vec2 room = InnerSize();
    float place = shareLength ? 0 : Lead(room - length)[axis];
    for (UiRect* item : items) {
        Vec2 size = item->Size();
        // The gaps come off first: a room of 320 with three children and a spacing of 10 leaves
        // 300, so each gets 100.
        if (shareLength) size[axis] = (room[axis] - gaps) / items.size();
        if (stretchAcross) size[across] = room[across];
        // Only the position across the line is kept from this; the one along it is replaced by the
        // running place.
        Vec2 corner = Lead(room - size);
        corner[axis] = place;
        Put(*item, corner, size);
        place += size[axis] + spacing;
    }
}

void GridLayout::Arrange(const std::vector<UiRect*>& items) {
    const Vec2 pitch = cellSize + spacing;
    const int count = static_cast<int>(items.size());
    // The last cell needs no gap after it, so one spacing is added before dividing: a width of 320
    // with cells of 100 and a spacing of 10 gives 330 / 110, or 3. At least one column is used,
    // however narrow the group.
    const int perRow = columns > 0 ? columns : Clamp(FloorToInt((InnerSize().x + spacing.x) / pitch.x), 1, 1000);
    // The row count rounds up, so 7 cells at 3 per row take 3 rows. The spacing after the last row
    // and column is taken off, and without cells the height is held at 0 rather than going
    // negative.
    const Vec2 extent = glm::max(Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing, Vec2(0));
    if (fitContent) FitInner(1, extent.y);

    const Vec2 start = Lead(InnerSize() - extent);
    for (int i = 0; i < count; ++i) Put(*items[i], start + Vec2(i % perRow, i / perRow) * pitch, cellSize);
}

}  // namespace engine
