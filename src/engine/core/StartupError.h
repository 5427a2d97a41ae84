#pragma once

#include <stdexcept>

namespace engine {

// Why the game cannot run on this machine, in one line that a player can act on.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
