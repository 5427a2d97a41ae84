#pragma once

#include <map>
#include <string>

#include "engine/core/List.h"

struct SafeZoneLevelData {
    int zoneLevel = 0;
    float safeZoneRadius = 0;
    std::string description;
};

namespace Corvex {

// How far the safe zone reaches at each of its levels. The rows must be complete by the first lookup.
class SafeZoneConfig {
public:
    // A level that has no row gets the radius of the highest one.
    float GetSafeZoneRadius(int zoneLevel);
    engine::List<SafeZoneLevelData> GetAllZoneData() const { return zoneData; }
    int GetRadiusMax() const { return safeZoneRadiusSpawner; }

    engine::List<SafeZoneLevelData> zoneData;
    int safeZoneRadiusSpawner = 13;

private:
    void BuildMap();

    std::map<int, SafeZoneLevelData> zoneDataMap;
};

}  // namespace Corvex
