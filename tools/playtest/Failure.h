#pragma once

#include <stdexcept>

namespace playtest {

// An expectation that did not hold, or a step that could not be taken.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace playtest
