#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

// Never reset or freed: a Ref left over from an earlier application must stay null.
SlotTable& Slots() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

Referent::Referent() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        identity.slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
        Identity::generations = table.generations.data();
    } else {
        identity.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    identity.generation = table.generations[identity.slot];
}

Referent::~Referent() {
    Expire();
}

void Referent::Expire() {
    if (!identity.IsAlive()) return;
    ++Identity::expiries;
    SlotTable& table = Slots();
    // A slot whose generations have run out is not used again.
    if (++table.generations[identity.slot] != 0) table.freeSlots.push_back(identity.slot);
}

std::string Referent::Describe() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

}  // namespace engine
