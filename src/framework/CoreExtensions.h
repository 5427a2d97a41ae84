#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"

// Small helpers for places, vectors and random picks.
namespace Corvex::CoreExtensions {

// To the parent's origin, or the world's, unturned and at scale one.
engine::Object& ResetLocal(engine::Object& object);
engine::Object& ResetGlobal(engine::Object& object);

inline engine::Vec3 AddToZ(engine::Vec3 vector, float value) {
    return {vector.x, vector.y, vector.z + value};
}
inline engine::Vec3 SetY(engine::Vec3 vector, float value) {
    return {vector.x, value, vector.z};
}
inline engine::Vec3 ToVector3(float value) {
    return engine::Vec3(value);
}
inline engine::Vec3 ToVector3(engine::Vec2 vector, float z = 0) {
    return {vector, z};
}
inline engine::Vec2 ToVector2(engine::Vec3 vector) {
    return {vector.x, vector.y};
}

// On the object's level, between the two distances from it.
engine::Vec3 GetRandomPositionAroundObject(const engine::Object& object, float minRadius, float maxRadius);
engine::Vec3 GetRandomPosition(const engine::Bounds& bounds);

template <class Number>
Number SetRandomSign(Number value) {
    return engine::Random::Range(0, 2) == 0 ? value : -value;
}

template <class T>
T GetRandomItem(const engine::List<T>& items) {
    return engine::Random::Pick(items);
}

// The item at `index`, or a random one when the list is shorter.
template <class T>
T GetItemByIndexOrRandom(const engine::List<T>& items, int index) {
    return items.HasIndex(index) ? items[index] : GetRandomItem(items);
}

// Up to `count` items, none of them twice.
template <class T>
engine::List<T> GetUniqueRandomObjects(engine::List<T> items, int count) {
    engine::Random::Shuffle(items);
    items.erase(items.begin() + engine::Clamp(count, 0, items.Count()), items.end());
    return items;
}

// Any one of the items that match, or T{}.
template <class T, class Test>
T FindRandomOrder(engine::List<T> items, Test matches) {
    engine::Random::Shuffle(items);
    return items.Find(matches);
}

}  // namespace Corvex::CoreExtensions
