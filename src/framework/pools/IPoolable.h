#pragma once

namespace Corvex {

// A component that wants to know when its object leaves the enemy or soldier registry, and when it goes back.
class IPoolable {
public:
    // Once, when the registry's pool makes the object. What the unit will need in a fight is best made here, while the
    // level loads, rather than at its first spawn in a wave.
    virtual void OnPooled() {}
    virtual void OnSpawnFromPool() = 0;
    virtual void OnReturnToPool() = 0;

protected:
    virtual ~IPoolable() = default;
};

}  // namespace Corvex
