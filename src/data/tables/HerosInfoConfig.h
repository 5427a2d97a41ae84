#pragma once

#include <optional>
#include <string>

#include "data/TroopType.h"
#include "data/tables/Table.h"

struct EnemyData;

// One hero of the catalogue: the player's avatar, or a card hero whose soldiers come out of the pipes.
struct HerosInfoData {
    static constexpr const char* kAvatarId = "0";
    // The LevelUnlock of the heroes that a new player's deck holds.
    static constexpr int kInStarterDeck = -1;

    bool IsAvatar() const { return Id == kAvatarId; }
    TroopType GetTroopType() const;
    // The id of its card in the collection: "01".
    std::string CardId() const;

    // A soldier's stats. Each card level above 1 adds 10% of the base, and each step of `inputlevel` 10% of that.
    // Without a card level, that of the player's card counts.
    int GetDamageLevelUpgrade(int inputlevel, std::optional<int> inputLevelCard = {}) const;
    int GetHPLevelUpgrade(int inputlevel, std::optional<int> inputLevelCard = {}) const;

    std::string Id;
    std::string Name;
    int HP = 0;
    int Damage = 0;
    int LevelUnlock = 0;             // the chapter index from which it unlocks
    engine::Shared<EnemyData> Data;  // its soldier
    int Level = 0;                   // set at run time to the rarity of the house that spawns it
};

struct HerosInfoConfig : Table<HerosInfoData> {};
