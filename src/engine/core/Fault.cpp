#include "engine/core/Fault.h"

#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::size_t kMessagesKept = 32;
// A fault that comes back every frame is written this often at most, in seconds of the game's clock, with the count of
// those held back.
constexpr double kRepeatInterval = 1;

int faultCount = 0;
std::vector<std::string> faultMessages;
RepeatGate repeats(kRepeatInterval);

}  // namespace

void ThrowNullReference() {
    throw Fault("a null reference was used");
}

void ThrowOutOfRange(std::ptrdiff_t index, std::size_t size) {
    throw Fault(fmt::format("index {} is outside a list of {}", index, size));
}

void Faults::Report(const Ref<const Referent>& where, const std::exception& fault) {
    Report(where ? where->Describe() : "(no object)", fault);
}

void Faults::Report(std::string_view where, const std::exception& fault) {
    std::string message = fmt::format("Fault in {}: {}", where, fault.what());
    if (const auto due = repeats.Pass(message, Time::PreciseUnscaledNow())) Log::Write(LogLevel::Error, *due);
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
    repeats.Clear();
}

}  // namespace engine
