/*
 * Describes a pool and a single request to it as plain values that can be chained. PoolSettings
 * setters leave the original alone and return a copy, so one description can serve as the base for
 * several pools. PooledObjectSettings setters change the request itself and return it, which
 * avoids copying along the chain. Pool reads the first when it is built, and uses the second to
 * test objects and then to prepare the chosen one.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"

namespace Corvex {

enum class PoolType { Single = 0, Multi = 1 };

// One of the prefabs of a multi-type pool, with its chance of being drawn as a percentage.
struct MultiPoolPrefab {
    engine::Prefab prefab{};
    // Weights are compared with their actual sum when drawing, so 1 and 3 give chances of a
    // quarter and three quarters even though they don't add up to 100.
    int weight = 0;
    // A locked weight is kept as it is when the pool's weights are recalculated.
    bool isWeightLocked = false;
};

// What a pool holds: Pool({.name = "Arrow", .singlePoolPrefab = arrow, .size = 5}). Each setter returns a changed copy.
struct PoolSettings {
    std::string name{};
    PoolType type = PoolType::Single;
    engine::Prefab singlePoolPrefab{};
    // Read only when type is Multi; singlePoolPrefab is read only when it is Single.
    engine::List<MultiPoolPrefab> multiPoolPrefabsList{};
    // Objects made at the start for each prefab, not for the whole pool.
    int size = 10;
    bool autoSizeIncrement = true;
    // Null means the pool manager's container.
    engine::Ref<engine::Object> objectsContainer{};

    PoolSettings SetName(std::string value) const { return With(&PoolSettings::name, value); }
    PoolSettings SetType(PoolType value) const { return With(&PoolSettings::type, value); }
    PoolSettings SetSinglePrefab(engine::Prefab value) const { return With(&PoolSettings::singlePoolPrefab, value); }
    PoolSettings SetMultiPrefabsList(engine::List<MultiPoolPrefab> value) const {
        return With(&PoolSettings::multiPoolPrefabsList, value);
    }
    PoolSettings SetSize(int value) const { return With(&PoolSettings::size, value); }
    PoolSettings SetAutoSizeIncrement(bool value) const { return With(&PoolSettings::autoSizeIncrement, value); }
    PoolSettings SetObjectsContainer(engine::Ref<engine::Object> value) const {
        return With(&PoolSettings::objectsContainer, value);
    }
    // Gives the defaults, whatever this object holds.
    PoolSettings Reset() const { return {}; }

private:
    // T is deduced from both the field and the value, so their types must match exactly. The value
    // is a reference to the setter's own by-value parameter, which is why it can be moved from.
    template <class T>
    PoolSettings With(T PoolSettings::*field, T& value) const {
        PoolSettings copy = *this;
        copy.*field = std::move(value);
        return copy;
    }
};

// How to hand out one object: PooledObjectSettings().SetPosition(muzzle).SetEulerRotation(heading).
class PooledObjectSettings {
public:
    explicit PooledObjectSettings(bool activateObject = true, bool judgeByHierarchy = false)
        : activate(activateObject), useActiveOnHierarchy(judgeByHierarchy) {}

    PooledObjectSettings& SetActivate(bool value) { return Store(activate, value); }
    PooledObjectSettings& SetPosition(engine::Vec3 value) { return Store(position, value); }
    PooledObjectSettings& SetLocalPosition(engine::Vec3 value) { return Store(localPosition, value); }
    PooledObjectSettings& SetEulerRotation(engine::Vec3 value) { return Store(eulerRotation, value); }
    PooledObjectSettings& SetLocalEulerRotation(engine::Vec3 value) { return Store(localEulerRotation, value); }
    PooledObjectSettings& SetRotation(engine::Quat value) { return Store(rotation, value); }
    PooledObjectSettings& SetLocalRotation(engine::Quat value) { return Store(localRotation, value); }
    PooledObjectSettings& SetLocalScale(engine::Vec3 value) { return Store(localScale, value); }
    PooledObjectSettings& SetLocalScale(float value) { return SetLocalScale(engine::Vec3(value)); }
    PooledObjectSettings& SetParrent(engine::Ref<engine::Object> value) { return Store(parrent, value); }

    bool IsInUse(const engine::Object& object) const;
    // Places the object first and switches it last, so that it wakes where it belongs.
    void ApplyTo(engine::Object& object) const;

private:
    template <class Field, class Value>
    PooledObjectSettings& Store(Field& field, const Value& value) {
        field = value;
        return *this;
    }

    bool activate;
    // When set, an active object under an inactive parent counts as free. Otherwise only the
    // object's own switch matters.
    bool useActiveOnHierarchy;
    // An empty optional leaves that property of the object as it was at its last use, so a reused
    // object may still carry an old rotation or scale.
    std::optional<engine::Vec3> position;
    std::optional<engine::Vec3> localPosition;
    std::optional<engine::Vec3> eulerRotation;
    std::optional<engine::Vec3> localEulerRotation;
    std::optional<engine::Quat> rotation;
    std::optional<engine::Quat> localRotation;
    std::optional<engine::Vec3> localScale;
    // The optional tells "keep the parent" apart from a request that sets a null parent.
    std::optional<engine::Ref<engine::Object>> parrent;
};

}  // namespace Corvex
