#pragma once

namespace Corvex {

// A component that wants to know when its object leaves the enemy or soldier registry, and when it goes back.
class IPoolable {
public:
    virtual void OnSpawnFromPool() = 0;
    virtual void OnReturnToPool() = 0;

protected:
    virtual ~IPoolable() = default;
};

}  // namespace Corvex
