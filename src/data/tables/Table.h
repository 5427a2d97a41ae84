#pragma once

#include "engine/core/List.h"
#include "engine/core/Shared.h"

// Rows that are searched in order: of two with the same key, only the first is ever seen.
template <class Row>
struct Table {
    // The first row whose `column` holds the key, or null.
    template <class Column, class Key>
    engine::Shared<Row> Find(Column Row::*column, const Key& key) const {
        return Data.Find([&](const engine::Shared<Row>& row) { return (*row).*column == key; });
    }
    void Add(Row row) { Data.Add(engine::Share(std::move(row))); }

    engine::List<engine::Shared<Row>> Data;
};
