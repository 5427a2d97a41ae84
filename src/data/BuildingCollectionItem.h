#pragma once

#include <string>

// A building card in the player's collection.
struct BuildingCollectionItem {
    std::string buildingID;
    int Level = 1;
    int Quantity = 0;  // spare copies, spent on upgrades
    bool isUnlocked = true;
};

using TroopCollectionItem = BuildingCollectionItem;
