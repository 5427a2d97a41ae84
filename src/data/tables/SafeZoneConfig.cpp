/*
 * Looks up radii in a map that the first call builds from the rows; rows added after that are not
 * seen.
 */
#include "data/tables/SafeZoneConfig.h"

#include "engine/core/Log.h"

namespace Corvex {

float SafeZoneConfig::GetSafeZoneRadius(int zoneLevel) {
    if (zoneDataMap.empty()) BuildMap();
    if (const auto found = zoneDataMap.find(zoneLevel); found != zoneDataMap.end()) return found->second.safeZoneRadius;

    // The map is sorted, so its last key is the highest level. If that is not above 0, the radius
    // is 0.
    const bool hasFallback = !zoneDataMap.empty() && zoneDataMap.rbegin()->first > 0;
    const SafeZoneLevelData highest = hasFallback ? zoneDataMap.rbegin()->second : SafeZoneLevelData{};
    LOG_WARNING("No specific data for zone level: {}, using highest available level: {}", zoneLevel, highest.zoneLevel);
    return highest.safeZoneRadius;
}

void SafeZoneConfig::BuildMap() {
    for (const SafeZoneLevelData& zone : zoneData) {
        // The first row of a level is kept.
        const bool isFirst = zoneDataMap.emplace(zone.zoneLevel, zone).second;
        if (!isFirst) LOG_WARNING("Duplicate zone level found: {}", zone.zoneLevel);
    }
}

}  // namespace Corvex
