#pragma once

// Tuning records for an avatar that carries a stack of goods.
struct PlayerMovementData {
    float IdleSpeed = 4;
    float RotationSpeed = 230;
};

struct PlayerStackData {
    int StackLimit = 1000;
    float StackoffsetX = 10;
    float StackoffsetY = 10;
    float StackoffsetZ = 10;
    float AnimationDurition = 1;
};

struct PlayerData {
    PlayerMovementData playerMovementData{};
    PlayerStackData StackData{};
};
