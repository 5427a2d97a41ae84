#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/Shared.h"

// A few shared records by name, kept in the order their names were first set, which is the order they are saved in.
template <class Record>
class OrderedMap {
public:
    using Entry = std::pair<std::string, engine::Shared<Record>>;

    bool Contains(std::string_view key) const { return IndexOf(key) >= 0; }
    // Null for a name that was never set.
    engine::Shared<Record> Get(std::string_view key) const {
        const int index = IndexOf(key);
        return index < 0 ? nullptr : entries[index].second;
    }
    // A name keeps its place, also when it is set to null.
    void Set(std::string_view key, engine::Shared<Record> record) {
        if (const int index = IndexOf(key); index >= 0) {
            entries[index].second = std::move(record);
        } else {
            entries.emplace_back(key, std::move(record));
        }
    }

    int Count() const { return entries.Count(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    int IndexOf(std::string_view key) const {
        return entries.FindIndex([key](const Entry& entry) { return entry.first == key; });
    }

    engine::List<Entry> entries;
};
