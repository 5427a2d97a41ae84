#include "engine/core/Fault.h"

#include "engine/core/List.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMessagesKept = 32;

int faultCount = 0;
std::vector<std::string> faultMessages;

}  // namespace

void ThrowNullReference() {
    throw Fault("a null reference was used");
}

void ThrowOutOfRange(std::ptrdiff_t index, std::size_t size) {
    throw Fault(fmt::format("index {} is outside a list of {}", index, size));
}

void Faults::Report(const Ref<const Referent>& where, const std::exception& fault) {
    std::string message = fmt::format("Fault in {}: {}", where ? where->Describe() : "(no object)", fault.what());
    Log::Write(LogLevel::Error, message);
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
}

}  // namespace engine
