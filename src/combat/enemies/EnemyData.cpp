/*
 * Looks up an enemy's record by a linear search of the list, by type alone or by type and element.
 * The list must not be empty, because a failed search falls back on its first entry.
 */
#include "combat/enemies/EnemyData.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"

using namespace engine;

Shared<EnemyData> EnemiesDatabase::GetEnemyData(EnemyType type) const {
    // The element is ignored here: where a type is listed with several elements, the earliest
    // entry wins.
    if (const auto found = enemies.Find([&](const auto& data) { return data->enemyType == type; })) return found;
    LOG_ERROR("[Enemies Database] Enemy of type {} is not found!", EnumName(type));
    return enemies.front();
}

Shared<EnemyData> EnemiesDatabase::GetEnemyData(EnemyType type, ElementType element) const {
    const auto matches = [&](const auto& data) { return data->enemyType == type && data->elementType == element; };
    if (const auto found = enemies.Find(matches)) return found;
    LOG_ERROR("[Enemies Database] Enemy of type {} with element {} is not found!", EnumName(type), EnumName(element));
    return enemies.front();
}
