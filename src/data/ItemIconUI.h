#pragma once

#include <string>

// One entry of a list of skill or hero icons.
struct ItemIconUI {
    std::string Id;
    std::string IdIcon;
    int Count = 0;
};
