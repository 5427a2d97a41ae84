#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

// A table from whole-number keys to values, held in one array, so that a lookup mostly reads one place in memory
// where a node-based map reads three. A throng asks it hundreds of times a frame. Its order of iteration follows the
// keys' hashes, so only work whose outcome does not depend on the order may walk it.
template <class Value>
class KeyTable {
public:
    Value* Find(std::uint64_t key) {
        const int slot = SlotOf(key);
        return slot < 0 ? nullptr : &slots[slot].value;
    }
    const Value* Find(std::uint64_t key) const { return const_cast<KeyTable*>(this)->Find(key); }

    // Adds a default value when the key is new.
    Value& operator[](std::uint64_t key) {
        if (2 * (count + 1) > std::ssize(slots)) Grow();
        std::size_t at = Home(key);
        while (slots[at].used && slots[at].key != key) at = (at + 1) & Mask();
        Slot& slot = slots[at];
        if (!slot.used) {
            slot = {key, true, Value{}};
            ++count;
        }
        return slot.value;
    }

    // Tells whether the key was there.
    bool Erase(std::uint64_t key) {
        const int found = SlotOf(key);
        if (found < 0) return false;
        // Pulls back each later member of the run that would otherwise be cut off from its home.
        std::size_t hole = found;
        for (std::size_t next = (hole + 1) & Mask(); slots[next].used; next = (next + 1) & Mask()) {
            const std::size_t home = Home(slots[next].key);
            if (((next - home) & Mask()) >= ((next - hole) & Mask())) {
                slots[hole] = std::move(slots[next]);
                hole = next;
            }
        }
        slots[hole] = {};
        --count;
        return true;
    }

    int Count() const { return count; }
    // Makes room for that many entries, so that adding them does not grow the table.
    void Reserve(int entries) {
        while (2 * entries > std::ssize(slots)) Grow();
    }

    // Starts to bring the place where the key would be found into the cache. Changes nothing.
    void Prefetch(std::uint64_t key) const {
        if (slots.empty()) return;
        const Slot* slot = &slots[Home(key)];
        __builtin_prefetch(slot);
        __builtin_prefetch(reinterpret_cast<const char*>(slot + 1) - 1);
    }

    // Calls `visit(key, value)` for each entry. It must not change the table.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Slot& slot : slots) {
            if (slot.used) visit(slot.key, slot.value);
        }
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        bool used = false;
        Value value{};
    };

    static constexpr std::size_t kFirstSize = 64;

    std::size_t Mask() const { return slots.size() - 1; }
    // Fibonacci hashing spreads keys that count up one by one over the whole table.
    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
    }

    int SlotOf(std::uint64_t key) const {
        if (slots.empty()) return -1;
        for (std::size_t at = Home(key);; at = (at + 1) & Mask()) {
            if (!slots[at].used) return -1;
            if (slots[at].key == key) return static_cast<int>(at);
        }
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(std::max(kFirstSize, 2 * slots.size())));
        shift = 64 - std::countr_zero(slots.size());
        count = 0;
        for (Slot& slot : old) {
            if (slot.used) (*this)[slot.key] = std::move(slot.value);
        }
    }

    std::vector<Slot> slots;
    int shift = 64;
    int count = 0;
};

}  // namespace engine
