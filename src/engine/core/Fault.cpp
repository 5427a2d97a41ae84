#include "engine/core/Fault.h"

#include <map>

#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::size_t kMessagesKept = 32;
// A fault that comes back every frame is written this often at most, in seconds of the game's clock.
constexpr double kRepeatInterval = 1;
constexpr std::size_t kRepeatsRemembered = 256;

int faultCount = 0;
std::vector<std::string> faultMessages;
std::map<std::string, double, std::less<>> lastWritten;

// Whether the message is due to be written now. A clock that went back belongs to a new launch.
bool IsDue(const std::string& message) {
    const double now = Time::PreciseUnscaledNow();
    if (lastWritten.size() >= kRepeatsRemembered) lastWritten.clear();
    const auto [entry, isNew] = lastWritten.try_emplace(message, now);
    if (isNew) return true;
    if (now >= entry->second && now - entry->second < kRepeatInterval) return false;
    entry->second = now;
    return true;
}

}  // namespace

void ThrowNullReference() {
    throw Fault("a null reference was used");
}

void ThrowOutOfRange(std::ptrdiff_t index, std::size_t size) {
    throw Fault(fmt::format("index {} is outside a list of {}", index, size));
}

void Faults::Report(const Ref<const Referent>& where, const std::exception& fault) {
    std::string message = fmt::format("Fault in {}: {}", where ? where->Describe() : "(no object)", fault.what());
    if (IsDue(message)) Log::Write(LogLevel::Error, message);
    ++faultCount;
    if (faultMessages.size() < kMessagesKept) faultMessages.push_back(std::move(message));
}

int Faults::Count() {
    return faultCount;
}

const std::vector<std::string>& Faults::Messages() {
    return faultMessages;
}

void Faults::Clear() {
    faultCount = 0;
    faultMessages.clear();
    lastWritten.clear();
}

}  // namespace engine
