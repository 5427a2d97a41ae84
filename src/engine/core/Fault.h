#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// A programming error that the game survives, such as using a null reference or indexing past a list.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The tally of faults caught since the process began. It outlives the application, so that faults during a shutdown
// still fail a test. Each fault is counted; the same one is logged at most once a second, with the count of its
// repeats.
namespace Faults {
void Report(const Ref<const Referent>& where, const std::exception& fault);
// For a fault on behalf of an object that has gone, named by its path.
void Report(std::string_view where, const std::exception& fault);
int Count();
// The messages of the first faults since the last Clear.
const std::vector<std::string>& Messages();
void Clear();
}  // namespace Faults

// Runs the game's code on behalf of `owner`. A fault in it is logged and counted, and the result is then false.
template <class Body>
bool Guard(Ref<const Referent> owner, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& fault) {
        Faults::Report(owner, fault);
        return false;
    }
}

}  // namespace engine
