#pragma once

#include <map>
#include <string>

#include "engine/core/Shared.h"
#include "engine/scene/Prefab.h"

namespace Corvex {

class Pool;

// One pool for each kind of unit, by the hash of the kind's name. It tells a unit's IPoolable when it comes and goes.
class UnitRegistry {
public:
    // A kind without a prefab, or one that is already known, is left out.
    void Add(const std::string& name, const engine::Prefab& prefab, int poolSize, bool autoSizeIncrement);

    // Null for an unknown kind, and when its pool has run out.
    engine::Ref<engine::Object> Spawn(int nameHash, engine::Vec3 position, engine::Quat rotation);
    void Return(engine::Ref<engine::Object> unit, int nameHash);
    void ReturnEverything();
    // Fills every pool to its first size.
    void Fill();
    // Grows the kind's pool to that many units, unless it has them already.
    void Reserve(int nameHash, int count);

private:
    engine::Shared<Pool> Find(int nameHash) const;

    engine::List<engine::Shared<Pool>> pools;
    std::map<int, engine::Shared<Pool>> link;
};

}  // namespace Corvex
