/*
 * Finds what a touch can reach now and turns written targets into points on the screen. Touchable
 * gathers the candidates, widgets first and then pieces in the world; Pattern picks those that fit
 * a written name, and Named gives each the shortest spelling that tells it from the others.
 * FindTarget searches the whole scene only when nothing touchable fits. Each call looks at the
 * scene afresh, so a point holds only until things move.
 */
#include "playtest/Targets.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiView.h"
#include "framework/input/ObjectInputHandler.h"
#include "framework/input/TouchInterfaces.h"
#include "playtest/Words.h"

namespace playtest {
namespace {

using namespace engine;
using TargetList = std::vector<Target>;

// A written target, taken apart: "Shop/Slot#2".
class Pattern {
public:
    explicit Pattern(std::string_view text) : path(text) {
        const size_t mark = text.rfind('#');
        // Without a number after the mark, the mark stays part of the name. "Shop/Slot#2" becomes
        // the path "Shop/Slot" and the ordinal 2.
        if (mark != text.npos) ordinal = ParseNumber<size_t>(text.substr(mark + 1));
        if (ordinal) path = text.substr(0, mark);
    }

    // The last name must be the object's own; the others are matched upwards, passing over parents
    // that do not fit. For a Slot1 in a List in Shop, "Shop/Slot1" takes Slot1, skips List, takes
    // Shop and has nothing left, so it fits.
    bool Fits(const Object& object) const {
        std::string_view rest = path;
        if (!TakeLastName(rest, object)) return false;
        for (Ref<Object> above = object.Parent(); above && !rest.empty(); above = above->Parent()) {
            TakeLastName(rest, *above);
        }
        return rest.empty();
    }

    TargetList Fitting(TargetList targets) const {
        std::erase_if(targets, [this](const Target& target) { return !Fits(*target.object); });
        return targets;
    }

    std::optional<size_t> ordinal;

private:
    // Shortens the path by its last name when that is the object's.
    static bool TakeLastName(std::string_view& rest, const Object& object) {
        const size_t slash = rest.rfind('/');
        // Without a slash, npos + 1 wraps to 0 and the whole rest is compared.
        if (rest.substr(slash + 1) != object.Name()) return false;
        rest = rest.substr(0, slash == rest.npos ? 0 : slash);
        return true;
    }

    // Only a view, so the text given to the constructor must outlive the pattern.
    std::string_view path;
};

// Where a player would aim for the object; nothing when that is off the screen.
std::optional<Vec2> AimAt(const Object& object) {
    std::optional<Vec2> point = EventSystem::ScreenPointOf(object);
    // A collider is what a touch in the world meets, so its centre is a better aim than the
    // object's own point.
    if (const Ref<Collider> collider = object.Get<Collider>(); collider && point) {
        point = Camera::Main()->WorldToScreenPoint(collider->WorldBounds().Center());
    }
    return point && Rect{Vec2(0), Screen::Size()}.Contains(*point) ? point : std::nullopt;
}

// Adds the pieces that a touch at their own point would reach: on the screen, with no interface in
// front.
template <class Interface>
void AddPieces(TargetList& targets, Target::Gesture gesture) {
    for (const Ref<Interface>& piece : FindAll<Interface>()) {
        Object& object = piece.template As<Component>()->Owner();
        const std::optional<Vec2> point = AimAt(object);
        if (!point || EventSystem::Raycast(*point)) continue;
        // Another piece may lie in front and take the touch. A place to drop on need not be the
        // thing touched, so it is exempt.
        if (gesture != Target::Gesture::Drop && TouchedInWorld(*point) != &object) continue;
        if (std::ranges::find(targets, Ref(object), &Target::object) != targets.end()) continue;
        targets.push_back({.object = object, .point = *point, .gesture = gesture});
    }
}

// Without their names, which take a while to work out.
TargetList Touchable() {
    TargetList targets;
    for (const UiTarget& widget : EventSystem::Targets()) {
        const auto gesture = widget.draggable ? Target::Gesture::Drag : Target::Gesture::Tap;
        targets.push_back({.object = widget.object, .point = widget.point, .gesture = gesture});
    }
    // The order matters: an object is listed once, with the gesture found first, so a piece that
    // can be both dragged and clicked counts as a drag.
    AddPieces<IDraggable>(targets, Target::Gesture::Drag);
    AddPieces<IClickable>(targets, Target::Gesture::Tap);
    AddPieces<IDroppable>(targets, Target::Gesture::Drop);
    return targets;
}

void AddShown(TargetList& targets, const Pattern& pattern, Object& object) {
    // An inactive object hides its whole branch, while one that merely does not fit or is
    // invisible still has its children searched.
    if (!object.IsActiveInHierarchy()) return;
    if (pattern.Fits(object) && GroupState::Of(object).IsVisible()) {
        if (const std::optional<Vec2> point = AimAt(object)) targets.push_back({.object = object, .point = *point});
    }
    for (Object* child : object.Children()) AddShown(targets, pattern, *child);
}

std::string ShortestName(const Object& object, const TargetList& targets) {
    const TargetList namesakes = Pattern(object.Name()).Fitting(targets);
    if (namesakes.size() == 1) return object.Name();
    // Tries one parent at a time, the nearest first. If Shop and Bag each hold a Slot1, the first
    // becomes "Shop/Slot1".
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        const std::string path = above->Name() + '/' + object.Name();
        if (Pattern(path).Fitting(namesakes).size() == 1) return path;
    }
    const auto own = std::ranges::find_if(namesakes, [&](const Target& target) { return target.object == &object; });
    // Counts from 1 in list order, which Fitting keeps, so the number leads FindTarget back to the
    // same object while the list stays the same.
    return fmt::format("{}#{}", object.Name(), own - namesakes.begin() + 1);
}

TargetList Named(TargetList targets) {
    for (Target& target : targets) target.name = ShortestName(*target.object, targets);
    return targets;
}

}  // namespace

TargetList TouchableTargets() {
    return Named(Touchable());
}

bool IsTouchable(std::string_view target) {
    const Pattern pattern(target);
    // "Card#2" needs two that fit, a bare name at least one. Several are fine here, where
    // FindTarget would throw.
    return pattern.Fitting(Touchable()).size() >= pattern.ordinal.value_or(1);
}

std::optional<Vec2> FindTarget(std::string_view target) {
    // A written point is returned as it is, even when it lies off the screen.
    if (const auto point = ParsePair<float>(target, ',')) return Vec2(point->first, point->second);

    const Pattern pattern(target);
    TargetList fitting = pattern.Fitting(Touchable());
    // One touchable fit is enough to skip the search. With a single touchable Card, "Card#2" finds
    // nothing, even if a covered one exists.
    if (fitting.empty()) {
        for (const Ref<Object>& root : World::Get().Roots()) AddShown(fitting, pattern, *root);
    }
    if (fitting.size() > 1 && !pattern.ordinal) {
        throw Failure(fmt::format("\"{}\" could be any of {}", target, ListNames(Named(fitting))));
    }
    // An ordinal of 0 wraps to the largest size_t and so finds nothing.
    const size_t index = pattern.ordinal.value_or(1) - 1;
    return index < fitting.size() ? std::optional(fitting[index].point) : std::nullopt;
}

Ref<Object> TouchedInWorld(Vec2 point) {
    const Ref<ObjectInputHandler> handler = FindFirst<ObjectInputHandler>();
    // Before a level has a handler and a camera, nothing counts as touched.
    return handler && Camera::Main() ? handler->ObjectAt(point) : nullptr;
}

std::optional<Vec2> FindFreeSpot() {
    // Goes row by row from the middle outwards; on a screen of 540 by 960 it tries 270,480 and
    // then 162,480.
    for (const float y : {0.5f, 0.6f, 0.4f, 0.7f, 0.3f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Vec2 point = Screen::Size() * Vec2(x, y);
            const Ref<Object> touched = TouchedInWorld(point);
            // Scenery that can be neither dragged nor clicked does not make a spot taken.
            const bool onPiece = touched && (touched->Get<IDraggable>() || touched->Get<IClickable>());
            if (!onPiece && !EventSystem::Raycast(point)) return point;
        }
    }
    return std::nullopt;
}

std::string ListNames(const TargetList& targets) {
    std::string list;
    for (const Target& target : targets) list += (list.empty() ? "" : ", ") + target.name;
    return list.empty() ? "none" : list;
}

}  // namespace playtest
